#pragma once

#include <QString>

#include <string>

namespace teliera::demo {

/// Why an imported WIF file's own section could not give back the note's groups, in the
/// language of the demo: the section's reasons from the demo's catalogue, what they quote (a
/// NODUX that does not read) and every other reason of the library through TestoErrore.
QString MotivoSezione(const std::string& motivo);

} // namespace teliera::demo
