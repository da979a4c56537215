#pragma once

#include <teliera/qtplatform_export.h>

#include <QImage>
#include <QString>

#include <map>

namespace teliera {

/// The control's image list: pictures by key, all of one size. It holds our own drawings "ERR"
/// (the mark of an unfilled thread entry) and "IND" (the current-thread marker), 14 × 14.
class TELIERA_QTPLATFORM_EXPORT IlDraw {
public:
    /// The list with "ERR" and "IND".
    IlDraw();

    /// Width of every image of the list.
    int ImageWidth() const { return 14; }
    /// Height of every image of the list.
    int ImageHeight() const { return 14; }

    /// The image with `key`; raises Errore for a key the list does not hold.
    const QImage& ListImages(const QString& key) const;

private:
    std::map<QString, QImage> immagini_;
};

} // namespace teliera
