#pragma once

#include <QString>

#include <exception>

namespace teliera::demo {

/// Why the file at `percorso` could not be read or written: the error without the path it
/// begins with, which the demo's messages name already.
QString MotivoErrore(const std::exception& e, const QString& percorso);

} // namespace teliera::demo
