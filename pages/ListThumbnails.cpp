/*
 * Keeps small thumbnails for the rows of a tree view, and a large preview of one row shown as a
 * tooltip or as a popup label. Scrolling, resizing and model changes all restart one zero-interval
 * single-shot timer, so RequestVisible runs once per burst. It asks the normal-size loader only
 * for pictures of rows now in view and drops requests for rows that left it. Finished thumbnails
 * become square icons in a cost-bounded cache, and their rows are redrawn through the refresh
 * callback. The large loader serves both the tooltip and the preview, each remembering the one
 * picture it waits for; a picture that fails at either size goes into one failed set that both
 * paths skip.
 */
#include "ListThumbnails.h"

#include "Messages.h"

#include <QCursor>
#include <QEvent>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
#include <QTreeView>
#include <QUrl>
#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Rows' thumbnails kept at once, in kibibytes.
constexpr int kIconCacheKiB = 64 * 1024;

// The text after the last slash; with no slash lastIndexOf gives -1 and the whole string comes
// back.
QString NameOf(const QString& picture) {
    return picture.mid(picture.lastIndexOf(u'/') + 1);
}

} // namespace

ListThumbnails::ListThumbnails(QTreeView& view, std::function<QString(int)> pictureOf,
                               std::function<void(int)> refresh, QObject* parent)
    : QObject(parent), m_view(&view), m_viewport(view.viewport()),
      m_pictureOf(std::move(pictureOf)), m_refresh(std::move(refresh)), m_icons(kIconCacheKiB),
      m_visibleChanged(new QTimer(this)), m_loader(m_cache, ThumbnailCache::Size::Normal),
      m_largeLoader(m_cache, ThumbnailCache::Size::Large, 1) {
    // Icon room is the kIconPixels square that OnReady draws every thumbnail into.
    m_view->setIconSize(QSize(kIconPixels, kIconPixels));
    // Scrolling and changes come in bursts: the rows in view are looked at once after them.
    m_visibleChanged->setSingleShot(true);
    // With zero interval the timer fires on the next turn of the event loop, and start() on a
    // running timer only restarts it, so many signals in one turn give a single RequestVisible.
    m_visibleChanged->setInterval(0);
    connect(m_visibleChanged, &QTimer::timeout, this, &ListThumbnails::RequestVisible);
    const auto changed = [this] { m_visibleChanged->start(); };
    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this, changed);
    QAbstractItemModel* model = m_view->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, changed);
    connect(model, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(model, &QAbstractItemModel::dataChanged, this, changed);
    connect(model, &QAbstractItemModel::layoutChanged, this, changed);
    m_viewport->installEventFilter(this);
    // Every method that needs the view checks m_view first, and stopping the timer keeps a pending
    // RequestVisible from reaching a dead view.
    connect(&view, &QObject::destroyed, this, [this] {
        m_view = nullptr;
        m_visibleChanged->stop();
    });
    connect(&m_loader, &ThumbnailLoader::ready, this, &ListThumbnails::OnReady);
    // A failed normal thumbnail is not asked for again: RequestVisible skips pictures in m_failed.
    connect(&m_loader, &ThumbnailLoader::failed, this, [this](const QString& picture) {
        m_requested.remove(picture);
        m_failed.insert(picture);
    });
    connect(&m_largeLoader, &ThumbnailLoader::ready, this, &ListThumbnails::OnLargeReady);
    connect(&m_largeLoader, &ThumbnailLoader::failed, this,
            [this](const QString& picture) { OnLargeFailed(picture); });
}

// Null for an empty picture, one not made yet, or one the cache evicted; evicted ones are asked
// for again once in view, since RequestVisible checks the cache itself.
QIcon ListThumbnails::Icon(const QString& picture) const {
    if (picture.isEmpty())
        return {};
    const QIcon* icon = m_icons.object(picture);
    return icon ? *icon : QIcon();
}

// Returning ShowTip's result consumes the tooltip event only when the large thumbnail is shown; on
// false the event goes on to the viewport's usual handling.
bool ListThumbnails::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_viewport && m_view) {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            m_visibleChanged->start();
        else if (event->type() == QEvent::ToolTip) {
            const auto* help = static_cast<QHelpEvent*>(event);
            return ShowTip(help->pos(), help->globalPos());
        }
    }
    return QObject::eventFilter(watched, event);
}

std::pair<int, int> ListThumbnails::VisibleRows() const {
    // Any column finds the row: the one at the left edge may be scrolled away.
    const int x = std::clamp(m_view->columnViewportPosition(m_view->model()->columnCount() - 1) + 1,
                             0, std::max(0, m_viewport->width() - 1));
    // x lies one pixel inside the last column, kept within the viewport: with a viewport 300 wide
    // and the last column starting at 350, x is 299; a zero-width viewport gives 0.
    const QModelIndex top = m_view->indexAt(QPoint(x, 0));
    // No row at the top edge, as with an empty model, gives the empty range.
    if (!top.isValid())
        return {0, 0};
    QAbstractItemModel* model = m_view->model();
    int end = top.row();
    // Walks down until a row starts at or below the viewport's bottom, so a row cut off at the
    // bottom still counts; column 0's rectangle gives the row's top.
    while (end < model->rowCount() &&
           m_view->visualRect(model->index(end, 0)).top() < m_viewport->height())
        ++end;
    return {top.row(), end};
}

void ListThumbnails::RequestVisible() {
    if (!m_view)
        return;
    const auto [first, end] = VisibleRows();
    QStringList visible;
    for (int row = first; row < end; ++row)
        visible.append(m_pictureOf(row));
    // Every visible picture with no icon and no failure, so the loop below can tell which earlier
    // requests to drop.
    QSet<QString> wanted;
    // The last request is made first: the top row's.
    for (auto picture = visible.crbegin(); picture != visible.crend(); ++picture) {
        if (picture->isEmpty() || m_icons.contains(*picture) || m_failed.contains(*picture))
            continue;
        wanted.insert(*picture);
        // A thumbnail the desktop already holds shows at once.
        const ThumbnailCache::Result found = m_cache.Find(*picture, ThumbnailCache::Size::Normal);
        // A hit goes through OnReady as a loaded one would, redrawing its rows at once.
        if (found.status == ThumbnailCache::Status::Ready) {
            OnReady(*picture, found.image);
            continue;
        }
        if (found.status == ThumbnailCache::Status::Failed) {
            m_failed.insert(*picture);
            continue;
        }
        m_loader.Request(*picture);
        m_requested.insert(*picture);
    }
    // Rows scrolled away wait until they are back in view.
    for (auto picture = m_requested.begin(); picture != m_requested.end();) {
        if (wanted.contains(*picture)) {
            ++picture;
            continue;
        }
        // Dropped requests leave m_requested, so the rows are asked for again when they scroll
        // back.
        m_loader.Drop(*picture);
        picture = m_requested.erase(picture);
    }
}

void ListThumbnails::OnReady(const QString& picture, const QImage& thumbnail) {
    // Removed even when the view is gone, so the set holds only requests still out.
    m_requested.remove(picture);
    if (!m_view)
        return;
    // Square, so that every row with a thumbnail has the same height.
    const qreal ratio = m_view->devicePixelRatioF();
    // Device pixels: at ratio 1.5 the side is 60, and a 200×100 image scales to 60×30, drawn 15
    // pixels down on a transparent square.
    const int side = qRound(kIconPixels * ratio);
    const QImage scaled =
        thumbnail.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.drawImage((side - scaled.width()) / 2, (side - scaled.height()) / 2, scaled);
    }
    pixmap.setDevicePixelRatio(ratio);
    // Cost in KiB for 4 bytes a pixel: 40×40×4/1024 = 6 at ratio 1, 14 at 1.5, never below 1; the
    // cache owns the icon.
    m_icons.insert(picture, new QIcon(pixmap), std::max(1, side * side * 4 / 1024));
    // Rows out of view ask for their decoration when they come back.
    const auto [first, end] = VisibleRows();
    // A row that grows to show its thumbnail pushes those below it down: the
    // current row, a row just added, stays in view.
    const QModelIndex current = m_view->currentIndex();
    // Taken before any refresh, since a refreshed row may grow and push the current row out.
    const bool currentInView =
        current.isValid() && m_viewport->rect().contains(m_view->visualRect(current));
    bool aboveCurrentChanged = false;
    // One picture may appear on several rows; each visible one is refreshed.
    for (int row = first; row < end; ++row) {
        if (m_pictureOf(row) != picture)
            continue;
        m_refresh(row);
        // Only a row at or above the current one can push it down.
        aboveCurrentChanged = aboveCurrentChanged || (current.isValid() && row <= current.row());
    }
    if (currentInView && aboveCurrentChanged)
        m_view->scrollTo(current);
}

bool ListThumbnails::ShowTip(const QPoint& at, const QPoint& globalAt) {
    const QModelIndex index = m_view->indexAt(at);
    if (!index.isValid())
        return false;
    const QString picture = m_pictureOf(index.row());
    // False lets the viewport show its usual tooltip instead.
    if (picture.isEmpty() || m_failed.contains(picture))
        return false;
    const ThumbnailCache::Result found = m_cache.Find(picture, ThumbnailCache::Size::Large);
    if (found.status == ThumbnailCache::Status::Ready) {
        ShowTipNow(picture, index.row(), globalAt);
        return true;
    }
    if (found.status == ThumbnailCache::Status::Failed)
        return false;
    // Shown once made, if the pointer is still over the row.
    m_tipPicture = picture;
    // Only one tip waits at a time; a later pointer stop replaces it.
    m_tipRow = index.row();
    m_tipAt = globalAt;
    m_largeLoader.Request(picture);
    // False for now: the usual tooltip shows while the large thumbnail is made, and OnLargeReady
    // shows the image tip in its place.
    return false;
}

void ListThumbnails::ShowTipNow(const QString& picture, int row, const QPoint& globalAt) {
    // The tip loads the image from the cache's file, so without that file there is no tip.
    const QString thumbnail = m_cache.ThumbnailPath(picture, ThumbnailCache::Size::Large);
    if (!QFileInfo::exists(thumbnail))
        return;
    // Column 1's own tooltip text becomes the caption, or the file name when it has none.
    const QModelIndex index = m_view->model()->index(row, 1);
    QString note = index.data(Qt::ToolTipRole).toString();
    if (note.isEmpty())
        note = NameOf(picture);
    // As a URL: a folder's name may hold a # or a ?.
    QString text = u"<img src=\""_s + QUrl::fromLocalFile(thumbnail).toString().toHtmlEscaped() +
                   u"\"><br>"_s + note.toHtmlEscaped().replace(u'\n', u"<br>"_s);
    // Given the row's column-1 rectangle, Qt hides the tip once the pointer leaves it.
    QToolTip::showText(globalAt, text, m_view->viewport(), m_view->visualRect(index));
}

void ListThumbnails::Preview(int row) {
    if (!m_view)
        return;
    const QString picture = row < 0 ? QString() : m_pictureOf(row);
    if (picture.isEmpty() || m_failed.contains(picture)) {
        ShowPreview(picture, {});
        return;
    }
    const ThumbnailCache::Result found = m_cache.Find(picture, ThumbnailCache::Size::Large);
    // Ready and Failed both show at once; ShowPreview gives the no-preview note for a null image.
    if (found.status != ThumbnailCache::Status::Missing) {
        ShowPreview(picture, found.image);
        return;
    }
    // A later Preview call before the large loader answers replaces this waiting one.
    m_previewPicture = picture;
    m_previewRow = row;
    m_largeLoader.Request(picture);
}

void ListThumbnails::OnLargeReady(const QString& picture, const QImage& thumbnail) {
    if (!m_view)
        return;
    // std::exchange clears each waiting slot as it is compared, so a request is answered once; the
    // preview shows only if its row still holds the same picture, the tip only if the pointer is
    // still over that row.
    if (picture == std::exchange(m_previewPicture, QString()) && m_previewRow >= 0 &&
        m_pictureOf(m_previewRow) == picture)
        ShowPreview(picture, thumbnail);
    if (picture == std::exchange(m_tipPicture, QString())) {
        const QPoint at = m_view->viewport()->mapFromGlobal(QCursor::pos());
        if (m_view->viewport()->underMouse() && m_view->indexAt(at).row() == m_tipRow)
            ShowTipNow(picture, m_tipRow, m_tipAt);
    }
}

void ListThumbnails::OnLargeFailed(const QString& picture) {
    // Recorded before the view check; this set is shared with the small thumbnails, which stop
    // being asked for too.
    m_failed.insert(picture);
    if (!m_view)
        return;
    if (picture == std::exchange(m_previewPicture, QString()))
        ShowPreview(picture, {});
    if (picture == m_tipPicture)
        m_tipPicture.clear();
}

void ListThumbnails::ShowPreview(const QString& picture, const QImage& image) {
    if (!m_preview) {
        // Made once, on first use, as a popup owned by the view's window, and reused after.
        m_preview = new QLabel(m_view->window(), Qt::Popup);
        m_preview->setObjectName(u"preview"_s);
        m_preview->setFrameShape(QFrame::Box);
        m_preview->setAlignment(Qt::AlignCenter);
        m_preview->setMargin(4);
    }
    const QString name = picture.isEmpty() ? QString() : NameOf(picture);
    if (image.isNull()) {
        m_preview->setPixmap({});
        m_preview->setText(MessageText(Message::NoPreview));
        m_preview->setAccessibleName(MessageText(Message::NoPreview));
    } else {
        m_preview->setText({});
        m_preview->setPixmap(QPixmap::fromImage(image));
        m_preview->setAccessibleName(MessageText(Message::PreviewName).arg(name));
    }
    // Sized to its content first, so the placement below uses its final width and height.
    m_preview->adjustSize();
    // Below the current row, or above it where the screen ends.
    const QRect rowRect = m_view->visualRect(m_view->currentIndex());
    QPoint at =
        m_view->viewport()->mapToGlobal(rowRect.isValid() ? rowRect.bottomLeft() : QPoint(0, 0));
    if (const QScreen* screen = m_view->screen()) {
        const QRect room = screen->availableGeometry();
        // Flipped above the row when it would pass the screen's bottom: row ending at 1000 and 20
        // high, preview 300 high, bottom at 1079 gives y = 680, never above the screen's top.
        if (at.y() + m_preview->height() > room.bottom())
            at.setY(std::max(room.top(), at.y() - rowRect.height() - m_preview->height()));
        // std::max keeps clamp's upper bound at or above the lower one when the preview is wider
        // than the screen, which then starts at the left edge.
        at.setX(std::clamp(at.x(), room.left(),
                           std::max(room.left(), room.right() - m_preview->width())));
    }
    m_preview->move(at);
    m_preview->show();
}
