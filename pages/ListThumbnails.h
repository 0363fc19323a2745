#pragma once

#include "FileResult.h"
#include "ThumbnailCache.h"
#include "ThumbnailLoader.h"

#include <QCache>
#include <QIcon>
#include <QObject>
#include <QPoint>
#include <QSet>
#include <QString>
#include <functional>
#include <utility>

class QLabel;
class QTimer;
class QTreeView;

// Thumbnails of the pictures an image list's rows lead to, made in the
// background for the rows in view, and a larger preview of one row: as a
// tooltip under the pointer, or near the row from the keyboard. A picture
// that cannot be read shows nothing; the row keeps its look.
class ListThumbnails : public QObject {
    Q_OBJECT

  public:
    // The side of the thumbnail drawn in a row.
    static constexpr int kIconPixels = 40;

    // pictureOf: the local file of a row, or empty; refresh: the row's
    // decoration changed.
    ListThumbnails(QTreeView& view, std::function<QString(int)> pictureOf,
                   std::function<void(int)> refresh, QObject* parent = nullptr);

    // The row's thumbnail once made; null before, and for a picture that failed.
    QIcon Icon(const QString& picture) const;
    // The large picture of the row, near it, or a note that there is none.
    void Preview(int row);
    // The preview's window, while one is shown.
    QLabel* PreviewWindow() const { return m_preview; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The rows in view, first and one past the last.
    std::pair<int, int> VisibleRows() const;
    void RequestVisible();
    void OnReady(const QString& picture, const QImage& thumbnail);
    void OnLargeReady(const QString& picture, const QImage& thumbnail);
    void OnLargeFailed(const QString& picture);
    bool ShowTip(const QPoint& at, const QPoint& globalAt);
    void ShowTipNow(const QString& picture, int row, const QPoint& globalAt);
    void ShowPreview(const QString& picture, const QImage& image);

    // Null once the view is gone: a list can go before its page.
    QTreeView* m_view;
    // Kept: a view being destroyed cannot be asked for it.
    QWidget* m_viewport;
    std::function<QString(int)> m_pictureOf;
    std::function<void(int)> m_refresh;
    ThumbnailCache m_cache;
    // Made small for the rows; bounded, as a drop may bring ten thousand files.
    QCache<QString, QIcon> m_icons;
    QSet<QString> m_failed;
    QSet<QString> m_requested;
    QTimer* m_visibleChanged;
    // The tooltip or preview waiting for its large picture.
    QString m_tipPicture;
    int m_tipRow = -1;
    QPoint m_tipAt;
    QString m_previewPicture;
    int m_previewRow = -1;
    QLabel* m_preview = nullptr;
    // Last, so that their workers are gone before what their signals reach.
    ThumbnailLoader m_loader;
    ThumbnailLoader m_largeLoader;
};
