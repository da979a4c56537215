/*
 * Gives the screen size: schermo_ if it is set, else the primary screen's, else 0 by 0.
 */
#include <teliera/ambiente.h>

#include <QGuiApplication>
#include <QScreen>

namespace teliera {

QSize Ambiente::DimensioniSchermo() const {
    if (schermo_)
        return *schermo_;
    if (const QScreen* s = QGuiApplication::primaryScreen())
        return s->size();
    return QSize(0, 0);
}

} // namespace teliera
