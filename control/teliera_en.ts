<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="it_IT">
<context>
    <name>Stampa</name>
    <message>
        <source>Scheda articolo</source>
        <translation>Article sheet</translation>
    </message>
    <message>
        <source>Pag.</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Commento:</source>
        <translation>Comment:</translation>
    </message>
    <message>
        <source>Disposizione:</source>
        <translation>Arrangement:</translation>
    </message>
    <message>
        <source>Fili per colore</source>
        <translation>Threads per colour</translation>
    </message>
    <message>
        <source>Totale</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Colore</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Fili</source>
        <translation>Threads</translation>
    </message>
    <message>
        <source>Metri</source>
        <translation>Metres</translation>
    </message>
    <message>
        <source>Grammi</source>
        <translation>Grams</translation>
    </message>
    <message>
        <source>Filato per %1 m di ordito, sfrido %2%</source>
        <translation>Yarn for %1 m of warp, waste %2%</translation>
    </message>
</context>
<context>
    <name>Teliera</name>
    <message>
        <source>Salva le modifiche al filo selezionato</source>
        <translation>Save the changes to the selected thread</translation>
    </message>
    <message>
        <source>Elimina il filo selezionato</source>
        <translation>Delete the selected thread</translation>
    </message>
    <message>
        <source>Aggiungi un filo prima del filo selezionato</source>
        <translation>Add a thread before the selected thread</translation>
    </message>
    <message>
        <source>Aggiungi un filo dopo il filo selezionato</source>
        <translation>Add a thread after the selected thread</translation>
    </message>
    <message>
        <source>Ripetizione del gruppo</source>
        <translation>Repetition of the group</translation>
    </message>
    <message>
        <source>Descrizione del gruppo</source>
        <translation>Description of the group</translation>
    </message>
    <message>
        <source>Salva le modifiche al gruppo di fili</source>
        <translation>Save the changes to the group of threads</translation>
    </message>
    <message>
        <source>Annulla il raggruppamento di fili</source>
        <translation>Undo the grouping of threads</translation>
    </message>
    <message>
        <source>Il valore della ripetizione non è un numero valido.</source>
        <translation>The repetition is not a valid number.</translation>
    </message>
    <message>
        <source>Raggruppamento fili</source>
        <translation>Grouping threads</translation>
    </message>
    <message>
        <source>Selezione non valida</source>
        <translation>Invalid selection</translation>
    </message>
    <message>
        <source>La selezione effettuata corrisponde ad un gruppo già esistente:<byte value="xd"/>
Ripetizione: %1<byte value="xd"/>
Descrizione:%2</source>
        <translation>The selection matches a group that already exists:<byte value="xd"/>
Repetition: %1<byte value="xd"/>
Description:%2</translation>
    </message>
    <message>
        <source>Inserire una lettara compresa in %1.</source>
        <translation>Enter one of the letters %1.</translation>
    </message>
    <message>
        <source>Se necessario, inserire la ripetizione del filo prima della lettera.</source>
        <translation>If needed, enter the repetition of the thread before the letter.</translation>
    </message>
    <message>
        <source>Le cifre precedenti il colore  del filo (%1) non sono valide.</source>
        <translation>The digits before the colour of the thread (%1) are not valid.</translation>
    </message>
    <message>
        <source>Aggiungi filo dopo il gruppo</source>
        <translation>Add thread after the group</translation>
    </message>
    <message>
        <source>Aggiungi filo prima del gruppo</source>
        <translation>Add thread before the group</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Taglia gruppo</source>
        <translation>Cut group</translation>
    </message>
    <message>
        <source>Taglia filo</source>
        <translation>Cut thread</translation>
    </message>
    <message>
        <source>Il testo degli appunti non è una notazione NODUX valida: alla colonna %1 si attende %2.</source>
        <translation>The clipboard text is not valid NODUX notation: at column %1, %2 is expected.</translation>
    </message>
    <message>
        <source>Gli appunti non contengono una nota leggibile.</source>
        <translation>The clipboard does not hold a readable note.</translation>
    </message>
    <message>
        <source>Incolla</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Modifica filo: %1</source>
        <translation>Edit thread: %1</translation>
    </message>
    <message>
        <source>Modifica filo: %1 → %2</source>
        <translation>Edit thread: %1 → %2</translation>
    </message>
    <message>
        <source>Aggiungi filo dopo</source>
        <translation>Add thread after</translation>
    </message>
    <message>
        <source>Aggiungi filo prima</source>
        <translation>Add thread before</translation>
    </message>
    <message>
        <source>Aggiungi filo</source>
        <translation>Add thread</translation>
    </message>
    <message>
        <source>Elimina filo: %1</source>
        <translation>Delete thread: %1</translation>
    </message>
    <message>
        <source>Modifica gruppo</source>
        <translation>Edit group</translation>
    </message>
    <message>
        <source>Sciogli gruppo</source>
        <translation>Dissolve group</translation>
    </message>
    <message>
        <source>Raggruppa righe %1–%2</source>
        <translation>Group rows %1–%2</translation>
    </message>
    <message>
        <source>Il valore %1 di %2 è rifiutato: %3</source>
        <translation>The value %1 of %2 is refused: %3</translation>
    </message>
</context>
</TS>
