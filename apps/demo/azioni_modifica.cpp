/*
 * Fills the edit menu and builds the history dock, both working on the control's own undo stack.
 * Undo, redo and the history view share that stack, so a step taken in one shows in the others;
 * the remaining actions call the control directly. Crea is meant to run once, as each call adds a
 * full set of actions and another dock.
 */
#include "azioni_modifica.h"

#include <teliera/teliera.h>

#include <QAction>
#include <QDockWidget>
#include <QMainWindow>
#include <QMenu>
#include <QUndoStack>
#include <QUndoView>

namespace teliera::demo {

void AzioniModifica::Crea(QMenu* modifica) {
    QUndoStack* pila = teliera_.PilaAnnulla();
    // Qt's actions carry the step's name ("Annulla Modifica filo: 2B → 4C") and follow the stack.
    QAction* annulla = pila->createUndoAction(&finestra_, tr("Annulla"));
    annulla->setObjectName(QStringLiteral("Annulla"));
    annulla->setShortcut(QKeySequence::Undo);
    modifica->addAction(annulla);
    QAction* ripeti = pila->createRedoAction(&finestra_, tr("Ripeti"));
    ripeti->setObjectName(QStringLiteral("Ripeti"));
    // Either key sequence works, whatever the platform's own redo key is.
    ripeti->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    modifica->addAction(ripeti);
    modifica->addSeparator();

    // Takes only void members without arguments; the checked flag of triggered is dropped. An
    // empty QKeySequence leaves the action without a shortcut.
    const auto azione = [&](const char* nome, const QString& testo, QKeySequence tasti,
                            void (Teliera::*fai)()) {
        QAction* a = modifica->addAction(testo);
        a->setObjectName(QString::fromLatin1(nome));
        a->setShortcut(tasti);
        QObject::connect(a, &QAction::triggered, &teliera_, fai);
    };
    azione("Taglia", tr("&Taglia"), QKeySequence::Cut, &Teliera::Taglia);
    QAction* copia = modifica->addAction(tr("&Copia"));
    copia->setObjectName(QStringLiteral("Copia"));
    copia->setShortcut(QKeySequence::Copy);
    // The control is the context object, so the connection ends with it.
    QObject::connect(copia, &QAction::triggered, &teliera_, [this] { teliera_.Copia(); });
    azione("Incolla", tr("I&ncolla"), QKeySequence::Paste, &Teliera::Incolla);
    modifica->addSeparator();
    azione("AggiungiPrimaDelGruppo", tr("Aggiungi filo &prima del gruppo"), QKeySequence(),
           &Teliera::AggiungiPrimaDelGruppo);
    azione("AggiungiDopoIlGruppo", tr("Aggiungi filo &dopo il gruppo"), QKeySequence(),
           &Teliera::AggiungiDopoIlGruppo);
    modifica->addSeparator();

    auto* dock = new QDockWidget(tr("Cronologia"), &finestra_);
    // QMainWindow's saveState and restoreState know a dock by its object name.
    dock->setObjectName(QStringLiteral("Cronologia"));
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable |
                      QDockWidget::DockWidgetClosable);
    // Clicking a row undoes or redoes up to that step.
    auto* vista = new QUndoView(pila, dock);
    vista->setObjectName(QStringLiteral("VistaCronologia"));
    // Names the row for the state before the first step.
    vista->setEmptyLabel(tr("<nota aperta>"));
    dock->setWidget(vista);
    finestra_.addDockWidget(Qt::RightDockWidgetArea, dock);
}

} // namespace teliera::demo
