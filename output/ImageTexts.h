#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QByteArrayView>
#include <QList>
#include <initializer_list>
#include <utility>

// Image texts held in few buffers, each text a view into one of them: a list
// of a million texts costs two allocations instead of a million. Copies share
// the buffers, so the views stay valid in every copy.
class ImageTexts {
  public:
    ImageTexts() = default;
    // A copy of the texts, joined into one buffer.
    explicit ImageTexts(const QByteArrayList& images);
    ImageTexts(std::initializer_list<QByteArray> images) : ImageTexts(QByteArrayList(images)) {}
    // Texts to come are views into buffer, which this keeps alive.
    explicit ImageTexts(QByteArray buffer) { m_buffers.append(std::move(buffer)); }

    // text must lie within a buffer of this list.
    void Append(QByteArrayView text) {
        m_texts.append(text);
        m_textBytes += text.size();
    }
    // The texts of another list after these, its buffers kept alive here.
    void Append(const ImageTexts& more);

    qsizetype size() const { return m_texts.size(); }
    bool isEmpty() const { return m_texts.isEmpty(); }
    QByteArrayView at(qsizetype index) const { return m_texts.at(index); }
    QList<QByteArrayView>::const_iterator begin() const { return m_texts.cbegin(); }
    QList<QByteArrayView>::const_iterator end() const { return m_texts.cend(); }
    // The sum of the texts' sizes.
    qsizetype TextBytes() const { return m_textBytes; }

    // Each text copied into a byte array of its own.
    explicit operator QByteArrayList() const;

  private:
    QList<QByteArray> m_buffers;
    QList<QByteArrayView> m_texts;
    qsizetype m_textBytes = 0;
};
