#pragma once

// The shape of a subcommand of the teliera tool, and the table that main dispatches on.

#include <teliera/errore.h>

#include <span>
#include <string>
#include <string_view>

namespace teliera::app {

/// A wrong command line: the tool ends with status 2 instead of 1.
class ErroreUso : public Errore {
public:
    using Errore::Errore;
};

/// -h or --help where an option stands: main prints the command's usage instead of running it.
/// No Errore, so that no command takes it for a failure of its own.
struct AiutoChiesto {};

/// The arguments that follow the command name.
using Argomenti = std::span<const std::string_view>;

/// One subcommand: its name, its arguments and one line of help, and what it does. `esegui`
/// puts everything it prints on standard output into `uscita`, which main writes only when
/// the command succeeds; a failure is an exception (Errore, ErroreUso). An output too large to
/// hold beside what it is made from goes out in pieces instead (ScriviSuUscita), only once the
/// input has read whole.
struct Comando {
    std::string_view nome;
    std::string_view argomenti;
    std::string_view aiuto;
    void (*esegui)(Argomenti argomenti, std::string& uscita);
};

/// What a command has to say on standard error besides its output: main writes it after
/// standard output, and only when the command and that output succeed, so a failure still
/// ends in one error line.
std::string& Avvisi();

/// The exit status of a command that succeeded: 0, or what the command set (valida sets 1 when
/// it found something to report).
int& Esito();

/// Every subcommand, in the order --help lists them.
std::span<const Comando> Comandi();

} // namespace teliera::app
