#pragma once

#include <teliera/qtplatform_export.h>

#include <QImage>
#include <QString>

#include <map>

namespace teliera {

/// The image list of the panels' toolbars: our own drawings "SAVE" (a disk), "DELETE" (a red
/// cross), "ADD_BEFORE" and "ADD_AFTER" (a green plus over a row, with an arrow up or down),
/// all 16 × 16.
class TELIERA_QTPLATFORM_EXPORT IlToolbar {
public:
    /// The list with the four images.
    IlToolbar();

    /// Width of every image of the list.
    int ImageWidth() const { return 16; }
    /// Height of every image of the list.
    int ImageHeight() const { return 16; }

    /// The image with `key`; raises Errore for a key the list does not hold.
    const QImage& ListImages(const QString& key) const;

private:
    std::map<QString, QImage> immagini_;
};

} // namespace teliera
