#pragma once

#include <QFont>

class QAction;
class QString;
class QToolBar;
class QWidget;

namespace teliera {

/// Sets `barra` up as an edit panel's toolbar named `nome`: fixed in place, without margins,
/// with icons of the toolbar images' size.
void PreparaBarra(QToolBar& barra, const QString& nome);

/// Adds to `barra` the button named `key`, with the toolbar image of that key and `tooltip`
/// (a text of the "Teliera" context) translated. The button never takes the focus, which stays
/// in the panel's text box.
QAction& AggiungiPulsante(QToolBar& barra, const char* key, const char* tooltip);

/// Gives the text box `casella` the panels' monospace font, at the size it has; `riserva`, unless
/// AnyStyle, is the kind of font to fall back on where that family is missing.
void Monospazio(QWidget& casella, QFont::StyleHint riserva);

} // namespace teliera
