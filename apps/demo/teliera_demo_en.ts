<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="it_IT">
<context>
    <name>teliera-demo</name>
    <message>
        <source>Editor di note di orditura e tessitura.</source>
        <translation>Editor of warping and weaving notes.</translation>
    </message>
    <message>
        <source>la nota da aprire</source>
        <translation>the note to open</translation>
    </message>
    <message>
        <source>salva la finestra in PNG non appena mostrata, poi esce</source>
        <translation>saves the window as PNG as soon as it is shown, then quits</translation>
    </message>
    <message>
        <source>la lingua dell&apos;interfaccia, it o en (predefinita: quella del sistema)</source>
        <translation>the language of the interface, it or en (default: the system&apos;s)</translation>
    </message>
    <message>
        <source>teliera-demo: lingua sconosciuta: %1 (it o en)
</source>
        <translation>teliera-demo: unknown language: %1 (it or en)
</translation>
    </message>
    <message>
        <source>teliera-demo: una sola nota alla volta
</source>
        <translation>teliera-demo: one note at a time
</translation>
    </message>
</context>
<context>
    <name>teliera::demo::DialoghiQt</name>
    <message>
        <source>Apri</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Salva con nome</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>La nota %1 è stata modificata.
Salvare le modifiche?</source>
        <translation>The note %1 has been modified.
Save the changes?</translation>
    </message>
    <message>
        <source>Incolla NODUX</source>
        <translation>Paste NODUX</translation>
    </message>
    <message>
        <source>Nota in notazione NODUX:</source>
        <translation>Note in NODUX notation:</translation>
    </message>
    <message>
        <source>Il file %1 è aperto in un&apos;altra finestra di Teliera (%2).
Salvandolo da qui si perderebbero le modifiche dell&apos;altra.</source>
        <translation>The file %1 is open in another Teliera window (%2).
Saving it from here would lose the other window&apos;s changes.</translation>
    </message>
    <message>
        <source>Apri in sola lettura</source>
        <translation>Open read-only</translation>
    </message>
    <message>
        <source>Apri comunque</source>
        <translation>Open anyway</translation>
    </message>
    <message>
        <source>Il file %1 è stato cambiato da un altro programma.</source>
        <translation>The file %1 was changed by another program.</translation>
    </message>
    <message>
        <source>Ricarica</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>Salva comunque</source>
        <translation>Save anyway</translation>
    </message>
</context>
<context>
    <name>teliera::demo::DialogoArticolo</name>
    <message>
        <source>Scheda articolo</source>
        <translation>Article sheet</translation>
    </message>
    <message>
        <source>nessun logo</source>
        <translation>no logo</translation>
    </message>
    <message>
        <source>Sfoglia...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>Articolo:</source>
        <translation>Article:</translation>
    </message>
    <message>
        <source>Logo:</source>
        <translation>Logo:</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Immagini (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;Tutti i file (*)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;All files (*)</translation>
    </message>
    <message>
        <source>Riepilogo dopo le righe</source>
        <translation>Summary after the rows</translation>
    </message>
    <message>
        <source>Codice:</source>
        <translation>Code:</translation>
    </message>
</context>
<context>
    <name>teliera::demo::DialogoFilati</name>
    <message>
        <source>Calcolo filati</source>
        <translation>Yarn calculation</translation>
    </message>
    <message>
        <source>Lunghezza</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>metri</source>
        <translation>metres</translation>
    </message>
    <message>
        <source>Fili</source>
        <translation>Threads</translation>
    </message>
    <message>
        <source>una ripetizione della nota</source>
        <translation>one repeat of the note</translation>
    </message>
    <message>
        <source>Sfrido</source>
        <translation>Waste</translation>
    </message>
    <message>
        <source>per cento</source>
        <translation>per cent</translation>
    </message>
    <message>
        <source>Titoli</source>
        <translation>Counts</translation>
    </message>
    <message>
        <source>Colore</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Metri</source>
        <translation>Metres</translation>
    </message>
    <message>
        <source>Copia</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Totale</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; non e&apos; un numero</source>
        <translation>%1: &quot;%2&quot; is not a number</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; non e&apos; un numero intero da 1 in su</source>
        <translation>%1: &quot;%2&quot; is not a whole number from 1 up</translation>
    </message>
    <message>
        <source>A=30Nm, B=2/48Nm, C=30Ne,...</source>
        <translation>A=30Nm, B=2/48Nm, C=30Ne,...</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Tutto l&apos;ordito: %1 fili, %2 m ciascuno</source>
        <translation>The whole warp: %1 threads, %2 m each</translation>
    </message>
    <message>
        <source>Colore	Fili	Metri	Peso</source>
        <translation>Colour	Ends	Metres	Weight</translation>
    </message>
    <message>
        <source>La nota non ha il colore %1: il suo titolo non conta</source>
        <translation>The note has no colour %1: its count is not used</translation>
    </message>
</context>
<context>
    <name>teliera::demo::DialogoFilatiNota</name>
    <message>
        <source>Filati della nota</source>
        <translation>The note&apos;s yarns</translation>
    </message>
    <message>
        <source>Lettera</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Colore</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Titolo</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Fornitore</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Prezzo al kg</source>
        <translation>Price per kg</translation>
    </message>
    <message>
        <source>Codice articolo</source>
        <translation>Article code</translation>
    </message>
    <message>
        <source>Nome articolo</source>
        <translation>Article name</translation>
    </message>
    <message>
        <source>Aggiungi filato</source>
        <translation>Add yarn</translation>
    </message>
    <message>
        <source>Togli filato</source>
        <translation>Remove yarn</translation>
    </message>
    <message>
        <source>Riga %1: %2 &quot;%3&quot; non si legge.</source>
        <translation>Row %1: %2 &quot;%3&quot; does not read.</translation>
    </message>
    <message>
        <source>il colore</source>
        <translation>the colour</translation>
    </message>
    <message>
        <source>il titolo</source>
        <translation>the count</translation>
    </message>
    <message>
        <source>il prezzo</source>
        <translation>the price</translation>
    </message>
</context>
<context>
    <name>teliera::demo::DialogoImpostazioni</name>
    <message>
        <source>Carattere</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>, grassetto</source>
        <translation>, bold</translation>
    </message>
    <message>
        <source>, corsivo</source>
        <translation>, italic</translation>
    </message>
    <message>
        <source>Impostazioni</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Ogni carattere è una lettera di colore</source>
        <translation>Each character is a colour letter</translation>
    </message>
    <message>
        <source>Da A a Z</source>
        <translation>From A to Z</translation>
    </message>
    <message>
        <source>Colori predefiniti</source>
        <translation>Default colours</translation>
    </message>
    <message>
        <source>Colore di sfondo</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>Colore del testo</source>
        <translation>Text colour</translation>
    </message>
    <message>
        <source>Nessuno</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Linea singola</source>
        <translation>Single line</translation>
    </message>
    <message>
        <source>Piatto</source>
        <translation>Flat</translation>
    </message>
    <message>
        <source>Aspetto predefinito</source>
        <translation>Default appearance</translation>
    </message>
    <message>
        <source>Lettere dei colori:</source>
        <translation>Colour letters:</translation>
    </message>
    <message>
        <source>Colori nei file WIF:</source>
        <translation>Colours in WIF files:</translation>
    </message>
    <message>
        <source>Carattere:</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>Colori:</source>
        <translation>Colours:</translation>
    </message>
    <message>
        <source>Bordo:</source>
        <translation>Border:</translation>
    </message>
    <message>
        <source>Aspetto:</source>
        <translation>Appearance:</translation>
    </message>
    <message>
        <source>Colore della lettera %1</source>
        <translation>Colour of the letter %1</translation>
    </message>
    <message>
        <source>Colore di sistema %1</source>
        <translation>System colour %1</translation>
    </message>
</context>
<context>
    <name>teliera::demo::DialogoOrditura</name>
    <message>
        <source>%1: &quot;%2&quot; non e&apos; %3</source>
        <translation>%1: &quot;%2&quot; is not %3</translation>
    </message>
    <message>
        <source>un numero intero da 1 in su</source>
        <translation>a whole number from 1 up</translation>
    </message>
    <message>
        <source>un numero, 0 o piu&apos;</source>
        <translation>a number, 0 or more</translation>
    </message>
    <message>
        <source>Diretta, su subbi</source>
        <translation>Direct, onto beams</translation>
    </message>
    <message>
        <source>Piano di orditura</source>
        <translation>Warping plan</translation>
    </message>
    <message>
        <source>Cantra</source>
        <translation>Creel</translation>
    </message>
    <message>
        <source>rocche</source>
        <translation>bobbins</translation>
    </message>
    <message>
        <source>Fili</source>
        <translation>Threads</translation>
    </message>
    <message>
        <source>una ripetizione della nota</source>
        <translation>one repeat of the note</translation>
    </message>
    <message>
        <source>Lunghezza</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>metri</source>
        <translation>metres</translation>
    </message>
    <message>
        <source>Sfrido</source>
        <translation>Waste</translation>
    </message>
    <message>
        <source>per cento</source>
        <translation>per cent</translation>
    </message>
    <message>
        <source>Riduzione</source>
        <translation>Ends per cm</translation>
    </message>
    <message>
        <source>fili per cm</source>
        <translation>ends per cm</translation>
    </message>
    <message>
        <source>Altezza</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>cm sul subbio</source>
        <translation>cm on the beam</translation>
    </message>
    <message>
        <source>Subbi</source>
        <translation>Beams</translation>
    </message>
    <message>
        <source>quanti ne servono</source>
        <translation>as many as needed</translation>
    </message>
    <message>
        <source>Sezione</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Primo</source>
        <translation>First</translation>
    </message>
    <message>
        <source>Ultimo</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Larghezza</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Ordine</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Copia CSV</source>
        <translation>Copy CSV</translation>
    </message>
    <message>
        <source>Stampa...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>PDF...</source>
        <translation>PDF...</translation>
    </message>
    <message>
        <source>Cantra: quante rocche tiene?</source>
        <translation>Creel: how many bobbins does it hold?</translation>
    </message>
    <message>
        <source>come %1</source>
        <translation>as %1</translation>
    </message>
    <message>
        <source>Il piano di orditura non si può stampare: %1</source>
        <translation>The warping plan cannot be printed: %1</translation>
    </message>
    <message>
        <source>Documenti PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>Il PDF non si può scrivere: %1</source>
        <translation>The PDF cannot be written: %1</translation>
    </message>
</context>
<context>
    <name>teliera::demo::DialogoPosizione</name>
    <message>
        <source>Vai al filo</source>
        <translation>Go to end</translation>
    </message>
    <message>
        <source>Riga (1-%1)</source>
        <translation>Row (1-%1)</translation>
    </message>
    <message>
        <source>Filo dell&apos;ordito (1-%1)</source>
        <translation>Warp end (1-%1)</translation>
    </message>
    <message>
        <source>Vai a:</source>
        <translation>Go to:</translation>
    </message>
    <message>
        <source>Numero:</source>
        <translation>Number:</translation>
    </message>
</context>
<context>
    <name>teliera::demo::DialogoRecupero</name>
    <message>
        <source>Recupero delle note</source>
        <translation>Note recovery</translation>
    </message>
    <message>
        <source>Queste note non erano state salvate quando Teliera si è chiusa senza preavviso:</source>
        <translation>These notes had not been saved when Teliera closed unexpectedly:</translation>
    </message>
    <message>
        <source>Senza titolo</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Ripristina</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Apri l&apos;originale</source>
        <translation>Open the original</translation>
    </message>
    <message>
        <source>Elimina</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>teliera::demo::DialogoTartan</name>
    <message>
        <source>&amp;Importa</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <source>Importa threadcount</source>
        <translation>Import threadcount</translation>
    </message>
    <message>
        <source>Conteggio intero</source>
        <translation>Whole count</translation>
    </message>
    <message>
        <source>Meta&apos; del perno</source>
        <translation>Half the pivot</translation>
    </message>
    <message>
        <source>Threadcount</source>
        <translation>Threadcount</translation>
    </message>
    <message>
        <source>Perni</source>
        <translation>Pivots</translation>
    </message>
    <message>
        <source>NODUX</source>
        <translation>NODUX</translation>
    </message>
    <message>
        <source>Ordito: %1</source>
        <translation>Warp: %1</translation>
    </message>
    <message>
        <source>Trama: %1</source>
        <translation>Weft: %1</translation>
    </message>
    <message>
        <source>Riga %1, colonna %2: si attende %3</source>
        <translation>Line %1, column %2: expected %3</translation>
    </message>
    <message>
        <source>Saia 2/2</source>
        <translation>2/2 twill</translation>
    </message>
</context>
<context>
    <name>teliera::demo::FinestraAnteprima</name>
    <message>
        <source>Anteprima di stampa</source>
        <translation>Print preview</translation>
    </message>
</context>
<context>
    <name>teliera::demo::FinestraDemo</name>
    <message>
        <source>Note XML (*.xml);;Tutti i file (*)</source>
        <translation>XML notes (*.xml);;All files (*)</translation>
    </message>
    <message>
        <source>File WIF (*.wif);;Tutti i file (*)</source>
        <translation>WIF files (*.wif);;All files (*)</translation>
    </message>
    <message>
        <source>ordito</source>
        <translation>warp</translation>
    </message>
    <message>
        <source>trama</source>
        <translation>weft</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Nuovo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Apri...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>File &amp;recenti</source>
        <translation>&amp;Recent files</translation>
    </message>
    <message>
        <source>&amp;Salva</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Salva &amp;con nome...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>&amp;Importa WIF</source>
        <translation>&amp;Import WIF</translation>
    </message>
    <message>
        <source>Esporta &amp;WIF</source>
        <translation>Export &amp;WIF</translation>
    </message>
    <message>
        <source>Ordito</source>
        <translation>Warp</translation>
    </message>
    <message>
        <source>Trama</source>
        <translation>Weft</translation>
    </message>
    <message>
        <source>S&amp;tampa...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>Ante&amp;prima di stampa...</source>
        <translation>Print Pre&amp;view...</translation>
    </message>
    <message>
        <source>Anteprima &amp;continua...</source>
        <translation>&amp;Continuous Preview...</translation>
    </message>
    <message>
        <source>&amp;Esporta PDF...</source>
        <translation>&amp;Export PDF...</translation>
    </message>
    <message>
        <source>E&amp;sci</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Incolla NODUX...</source>
        <translation>&amp;Paste NODUX...</translation>
    </message>
    <message>
        <source>&amp;Comprimi...</source>
        <translation>&amp;Compress...</translation>
    </message>
    <message>
        <source>&amp;Strumenti</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>&amp;Impostazioni...</source>
        <translation>&amp;Settings...</translation>
    </message>
    <message>
        <source>Senza titolo</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Il file %1 non esiste più.</source>
        <translation>The file %1 no longer exists.</translation>
    </message>
    <message>
        <source>Sostituire la nota %1 con la forma compressa del suo sviluppo?
%2
Le descrizioni dei fili e dei gruppi non si conservano.</source>
        <translation>Replace the note %1 with the compressed form of its expansion?
%2
The descriptions of threads and groups are not kept.</translation>
    </message>
    <message>
        <source>Il file %1 non si può importare come %2:
%3</source>
        <translation>The file %1 cannot be imported as %2:
%3</translation>
    </message>
    <message>
        <source>Tenere i colori di %1 per le lettere %2?</source>
        <translation>Keep the colours of %1 for the letters %2?</translation>
    </message>
    <message>
        <source>La nota %1 non si può esportare come %2: %3</source>
        <translation>The note %1 cannot be exported as %2: %3</translation>
    </message>
    <message>
        <source>Il file %1 non si può leggere: %2</source>
        <translation>The file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Il file %1 non si può salvare: %2</source>
        <translation>The file %1 cannot be saved: %2</translation>
    </message>
    <message>
        <source>Il file %1 non è una nota valida:
%2</source>
        <translation>The file %1 is not a valid note:
%2</translation>
    </message>
    <message>
        <source>La nota non si può salvare in %1: non si potrebbe riaprire.
%2</source>
        <translation>The note cannot be saved in %1: it could not be opened again.
%2</translation>
    </message>
    <message>
        <source>Il logo non si può leggere: %1</source>
        <translation>The logo cannot be read: %1</translation>
    </message>
    <message>
        <source>La nota %1 non si può stampare: %2</source>
        <translation>The note %1 cannot be printed: %2</translation>
    </message>
    <message>
        <source>Documenti PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>Il PDF non si può scrivere: %1</source>
        <translation>The PDF cannot be written: %1</translation>
    </message>
    <message>
        <source>L&apos;anteprima non si può preparare: %1</source>
        <translation>The preview cannot be prepared: %1</translation>
    </message>
    <message>
        <source>L&apos;aspetto scelto non si può dare alla nota: %1</source>
        <translation>The chosen appearance cannot be given to the note: %1</translation>
    </message>
    <message>
        <source>L&apos;aspetto salvato non si può leggere da %1: %2</source>
        <translation>The saved appearance cannot be read from %1: %2</translation>
    </message>
    <message>
        <source>il file non si può scrivere</source>
        <translation>the file cannot be written</translation>
    </message>
    <message>
        <source>L&apos;aspetto non si può salvare in %1: %2</source>
        <translation>The appearance cannot be saved in %1: %2</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Ripeti</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>&amp;Taglia</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Copia</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>I&amp;ncolla</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Aggiungi filo &amp;prima del gruppo</source>
        <translation>Add thread &amp;before the group</translation>
    </message>
    <message>
        <source>Aggiungi filo &amp;dopo il gruppo</source>
        <translation>Add thread &amp;after the group</translation>
    </message>
    <message>
        <source>Cronologia</source>
        <translation>History</translation>
    </message>
    <message>
        <source>&lt;nota aperta&gt;</source>
        <translation>&lt;note opened&gt;</translation>
    </message>
    <message>
        <source>Tessuto</source>
        <translation>Fabric</translation>
    </message>
    <message>
        <source>&amp;Calcolo filati...</source>
        <translation>&amp;Yarn calculation...</translation>
    </message>
    <message>
        <source>memoria esaurita</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>L&apos;azione &quot;%1&quot; non è riuscita sulla nota %2: %3</source>
        <translation>The action &quot;%1&quot; failed on the note %2: %3</translation>
    </message>
    <message>
        <source>Incolla NODUX</source>
        <translation>Paste NODUX</translation>
    </message>
    <message>
        <source>Comprimi</source>
        <translation>Compress</translation>
    </message>
    <message>
        <source>Importa WIF (%1)</source>
        <translation>Import WIF (%1)</translation>
    </message>
    <message>
        <source>Piano di &amp;orditura...</source>
        <translation>&amp;Warping plan...</translation>
    </message>
    <message>
        <source>Threadcount (*.txt);;Tutti i file (*)</source>
        <translation>Threadcount (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>%1: nota ripresa con i suoi gruppi dalla sezione [TELIERA]</source>
        <translation>%1: note read back with its groups from the [TELIERA] section</translation>
    </message>
    <message>
        <source>%1: sezione [TELIERA] non usata (%2), ordine dei colori compresso con Comprimi</source>
        <translation>%1: [TELIERA] section not used (%2), colour order compressed with Comprimi</translation>
    </message>
    <message>
        <source>%1: ordine dei colori compresso con Comprimi</source>
        <translation>%1: colour order compressed with Comprimi</translation>
    </message>
    <message>
        <source>Importa threadcount</source>
        <translation>Import threadcount</translation>
    </message>
    <message>
        <source>Trama del threadcount</source>
        <translation>Threadcount weft</translation>
    </message>
    <message>
        <source>La nota %1 non si può esportare come threadcount: %2</source>
        <translation>The note %1 cannot be exported as a threadcount: %2</translation>
    </message>
    <message>
        <source>Importa &amp;threadcount...</source>
        <translation>Import &amp;threadcount...</translation>
    </message>
    <message>
        <source>Esporta t&amp;hreadcount...</source>
        <translation>Export t&amp;hreadcount...</translation>
    </message>
    <message>
        <source>%1 (sola lettura)</source>
        <translation>%1 (read-only)</translation>
    </message>
    <message>
        <source>&amp;Vai al filo...</source>
        <translation>&amp;Go to end...</translation>
    </message>
    <message>
        <source>Riga %1 di %2</source>
        <translation>Row %1 of %2</translation>
    </message>
    <message>
        <source>%1, nessun filo</source>
        <translation>%1, no ends</translation>
    </message>
    <message>
        <source>%1, fili %2-%3</source>
        <translation>%1, ends %2-%3</translation>
    </message>
    <message>
        <source>processo %1 su %2</source>
        <translation>process %1 on %2</translation>
    </message>
    <message>
        <source>Il file %1 è aperto in un&apos;altra finestra di Teliera (%2). Salvarvi comunque la nota?</source>
        <translation>The file %1 is open in another Teliera window (%2). Save the note to it anyway?</translation>
    </message>
    <message>
        <source>Il file %1 esiste già. Sostituirlo?</source>
        <translation>The file %1 already exists. Replace it?</translation>
    </message>
    <message>
        <source>Apertura di %1...</source>
        <translation>Opening %1...</translation>
    </message>
    <message>
        <source>Salvataggio di %1...</source>
        <translation>Saving %1...</translation>
    </message>
    <message>
        <source>Esportazione di %1...</source>
        <translation>Exporting %1...</translation>
    </message>
    <message>
        <source>Filati della &amp;nota...</source>
        <translation>The &amp;note&apos;s yarns...</translation>
    </message>
    <message>
        <source>La nota ha modifiche non salvate, che ricaricando %1 andranno perse. Ricaricare comunque?</source>
        <translation>The note has unsaved changes, which reloading %1 would lose. Reload anyway?</translation>
    </message>
    <message>
        <source>%1: sezione [TELIERA] non scritta (%2), il file tiene solo l&apos;ordine dei colori</source>
        <translation>%1: [TELIERA] section not written (%2), the file holds the colour order alone</translation>
    </message>
</context>
<context>
    <name>teliera::demo::FormeNota</name>
    <message>
        <source>La notazione NODUX non si legge: alla colonna %1 si attende %2.</source>
        <translation>The NODUX notation cannot be read: at column %1, %2 is expected.</translation>
    </message>
    <message>
        <source>La nota non si può comprimere: il suo sviluppo ha %1 fili, più dei %2 che si comprimono qui.</source>
        <translation>The note cannot be compressed: its expansion has %1 threads, more than the %2 compressed here.</translation>
    </message>
    <message>
        <source>La nota non si può comprimere: il colore &quot;%1&quot; non è di un solo carattere.</source>
        <translation>The note cannot be compressed: the colour &quot;%1&quot; is not a single character.</translation>
    </message>
    <message>
        <source>La nota non si può comprimere: il filo %1 dello sviluppo non ha un colore della notazione NODUX.</source>
        <translation>The note cannot be compressed: the thread %1 of the expansion has no colour of the NODUX notation.</translation>
    </message>
</context>
<context>
    <name>teliera::demo::LavoroLungo</name>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>teliera::demo::PannelloNota</name>
    <message>
        <source>Colore</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Sviluppo</source>
        <translation>Expansion</translation>
    </message>
    <message>
        <source>Fili per colore</source>
        <translation>Threads per colour</translation>
    </message>
    <message>
        <source>Commento</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Disposizione</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Lunghezza dello sviluppo: %1 fili</source>
        <translation>Length of the expansion: %1 threads</translation>
    </message>
    <message>
        <source>Lunghezza dello sviluppo: %1</source>
        <translation>Length of the expansion: %1</translation>
    </message>
    <message>
        <source>Totale: %1 fili</source>
        <translation>Total: %1 threads</translation>
    </message>
    <message>
        <source>Modifica commento</source>
        <translation>Edit comment</translation>
    </message>
    <message>
        <source>Modifica disposizione</source>
        <translation>Edit layout</translation>
    </message>
    <message>
        <source>In ordine di apparizione</source>
        <translation>In order of appearance</translation>
    </message>
    <message>
        <source>Per lettera</source>
        <translation>By letter</translation>
    </message>
    <message>
        <source>Per numero di fili</source>
        <translation>By number of threads</translation>
    </message>
    <message>
        <source>Invio applica la notazione alla nota</source>
        <translation>Enter applies the notation to the note</translation>
    </message>
    <message>
        <source>Alla colonna %1 si attende %2.</source>
        <translation>At column %1, %2 is expected.</translation>
    </message>
    <message>
        <source>Modifica NODUX</source>
        <translation>Edit NODUX</translation>
    </message>
    <message>
        <source>Fili in una ripetizione</source>
        <translation>Threads in one repeat</translation>
    </message>
    <message>
        <source>%1… (lo sviluppo continua: %L2 caratteri in tutto)</source>
        <translation>%1… (the expansion goes on: %L2 characters in all)</translation>
    </message>
    <message>
        <source>%1… (lo sviluppo continua)</source>
        <translation>%1… (the expansion goes on)</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
</context>
<context>
    <name>teliera::demo::PannelloTessuto</name>
    <message>
        <source>Esporta PNG...</source>
        <translation>Export PNG...</translation>
    </message>
    <message>
        <source>Questa nota</source>
        <translation>This note</translation>
    </message>
    <message>
        <source>Altro file...</source>
        <translation>Other file...</translation>
    </message>
    <message>
        <source>Armatura</source>
        <translation>Weave</translation>
    </message>
    <message>
        <source>Trama</source>
        <translation>Weft</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>La nota non ha fili da tessere.</source>
        <translation>The note has no threads to weave.</translation>
    </message>
    <message>
        <source>Note XML (*.xml);;Tutti i file (*)</source>
        <translation>XML notes (*.xml);;All files (*)</translation>
    </message>
    <message>
        <source>Il file %1 non si legge come trama: %2</source>
        <translation>The file %1 cannot be read as weft: %2</translation>
    </message>
    <message>
        <source>Immagini PNG (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>Il file %1 non si può scrivere: %2</source>
        <translation>The file %1 cannot be written: %2</translation>
    </message>
    <message>
        <source>Esportazione di %1...</source>
        <translation>Exporting %1...</translation>
    </message>
</context>
</TS>
