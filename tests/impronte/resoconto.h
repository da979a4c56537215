#pragma once

// Everything a target drew, written out as text: two drawings are the same exactly when their
// texts are, and a difference can be read line by line.

#include <teliera/recording_surface.h>
#include <teliera/tipi.h>

#include <QByteArray>

#include <string>

namespace teliera {
class VistaTeliera;
}

namespace test {

/// The canvas's operations, every field, the repeat labels, the row and group tables and the
/// widths of the control's last redraw of `nota`. Objects are named by their place in a walk
/// of `nota`, so that the text does not depend on the IDs other tests used up.
std::string ResocontoControllo(const teliera::VistaTeliera& vista, const teliera::GruppoPtr& nota);

/// Every operation recorded on `s`, every field.
std::string ResocontoSuperficie(const teliera::RecordingSurface& s);

/// A file's bytes, as a line with their size and digest.
std::string ResocontoByte(const QByteArray& byte);

/// The digest of `resoconto`, in hexadecimal.
std::string Impronta(const std::string& resoconto);

} // namespace test
