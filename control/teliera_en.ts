<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="it_IT">
<context>
    <name>Errore</name>
    <message>
        <source>la sezione non ha la nota di questo lato</source>
        <translation>the section has no note for this side</translation>
    </message>
    <message>
        <source>il NODUX della sezione non si legge: %1</source>
        <translation>the section&apos;s NODUX does not read: %1</translation>
    </message>
    <message>
        <source>la nota della sezione non ha i %1 fili del file</source>
        <translation>the section&apos;s note does not have the file&apos;s %1 threads</translation>
    </message>
    <message>
        <source>la nota della sezione non segue l&apos;ordine dei colori al filo %1</source>
        <translation>the section&apos;s note does not follow the colour order at thread %1</translation>
    </message>
    <message>
        <source>Versione mancante non nota</source>
        <translation>Versione missing, not known</translation>
    </message>
    <message>
        <source>Versione %1 non nota</source>
        <translation>Versione %1 not known</translation>
    </message>
    <message>
        <source>%1 ripetuto alla riga %2</source>
        <translation>%1 repeated at line %2</translation>
    </message>
    <message>
        <source>XML non valido alla riga %1, colonna %2: %3</source>
        <translation>Invalid XML at line %1, column %2: %3</translation>
    </message>
    <message>
        <source>carattere nullo</source>
        <translation>null character</translation>
    </message>
    <message>
        <source>byte che non forma un carattere UTF-8 valido</source>
        <translation>byte that forms no valid UTF-8 character</translation>
    </message>
    <message>
        <source>riferimento a un carattere non valido: %1</source>
        <translation>reference to an invalid character: %1</translation>
    </message>
    <message>
        <source>&apos;&amp;&apos; che non apre un riferimento (si scrive &amp;amp;)</source>
        <translation>&apos;&amp;&apos; that opens no reference (write &amp;amp;)</translation>
    </message>
    <message>
        <source>marcatore non riconosciuto</source>
        <translation>unrecognised markup</translation>
    </message>
    <message>
        <source>il testo finisce con elementi ancora aperti</source>
        <translation>the text ends with elements still open</translation>
    </message>
    <message>
        <source>nessun elemento radice</source>
        <translation>no root element</translation>
    </message>
    <message>
        <source>nessun elemento radice: il testo ha solo spazi</source>
        <translation>no root element: the text has only blanks</translation>
    </message>
    <message>
        <source>testo fuori dall&apos;elemento radice</source>
        <translation>text outside the root element</translation>
    </message>
    <message>
        <source>un secondo elemento radice %1</source>
        <translation>a second root element %1</translation>
    </message>
    <message>
        <source>tag di apertura non valido</source>
        <translation>invalid start tag</translation>
    </message>
    <message>
        <source>attributo non valido</source>
        <translation>invalid attribute</translation>
    </message>
    <message>
        <source>il tag di chiusura non corrisponde a quello aperto</source>
        <translation>the end tag does not match the open one</translation>
    </message>
    <message>
        <source>tag di chiusura non valido</source>
        <translation>invalid end tag</translation>
    </message>
    <message>
        <source>commento non valido</source>
        <translation>invalid comment</translation>
    </message>
    <message>
        <source>sezione CDATA non valida</source>
        <translation>invalid CDATA section</translation>
    </message>
    <message>
        <source>%1 non e&apos; un numero in %2 alla riga %3, colonna %4</source>
        <translation>%1 is not a number in %2 at line %3, column %4</translation>
    </message>
    <message>
        <source>%1 esce da -32768..32767 in %2 alla riga %3, colonna %4</source>
        <translation>%1 is outside -32768..32767 in %2 at line %3, column %4</translation>
    </message>
    <message>
        <source>Nota annidata oltre %1 livelli: %2 alla riga %3, colonna %4</source>
        <translation>Note nested deeper than %1 levels: %2 at line %3, column %4</translation>
    </message>
    <message>
        <source>colonna %1: si attende %2</source>
        <translation>column %1: %2 expected</translation>
    </message>
    <message>
        <source>un numero, un colore o &apos;(&apos;</source>
        <translation>a number, a colour or &apos;(&apos;</translation>
    </message>
    <message>
        <source>un numero</source>
        <translation>a number</translation>
    </message>
    <message>
        <source>un colore</source>
        <translation>a colour</translation>
    </message>
    <message>
        <source>una cifra</source>
        <translation>a digit</translation>
    </message>
    <message>
        <source>un carattere UTF-8 valido</source>
        <translation>a valid UTF-8 character</translation>
    </message>
    <message>
        <source>un numero tra -32768 e 32767</source>
        <translation>a number from -32768 to 32767</translation>
    </message>
    <message>
        <source>al massimo %1 gruppi annidati</source>
        <translation>at most %1 nested groups</translation>
    </message>
    <message>
        <source>%1 non e&apos; un numero</source>
        <translation>%1 is not a number</translation>
    </message>
    <message>
        <source>%1 esce da -32768..32767</source>
        <translation>%1 is outside -32768..32767</translation>
    </message>
    <message>
        <source>%1 non sta in un intero</source>
        <translation>%1 does not fit in an integer</translation>
    </message>
    <message>
        <source>%1 esce dai 32 bit</source>
        <translation>%1 does not fit in 32 bits</translation>
    </message>
    <message>
        <source>Sviluppo troppo lungo: %1 caratteri, il limite e&apos; %2</source>
        <translation>Expansion too long: %1 characters, the limit is %2</translation>
    </message>
    <message>
        <source>Valore della proprietà non valido</source>
        <translation>Invalid property value</translation>
    </message>
    <message>
        <source>SetColori: colore non valido per %1</source>
        <translation>SetColori: invalid colour for %1</translation>
    </message>
    <message>
        <source>Impossibile scrivere il PDF %1</source>
        <translation>Cannot write the PDF %1</translation>
    </message>
    <message>
        <source>Impossibile disegnare sulla superficie di stampa</source>
        <translation>Cannot draw on the printing surface</translation>
    </message>
    <message>
        <source>La stampante non ha potuto iniziare una nuova pagina</source>
        <translation>The printer could not start a new page</translation>
    </message>
    <message>
        <source>La stampa non è riuscita: %1</source>
        <translation>Printing failed: %1</translation>
    </message>
    <message>
        <source>Stampa: nessun gruppo da stampare</source>
        <translation>Print: no group to print</translation>
    </message>
    <message>
        <source>Stampa: l&apos;intestazione e una riga non stanno in una pagina</source>
        <translation>Print: the header and one row do not fit on a page</translation>
    </message>
    <message>
        <source>Griglia di stampa troppo fitta: passo %1</source>
        <translation>Printing grid too dense: step %1</translation>
    </message>
    <message>
        <source>Conversione non valida: %1</source>
        <translation>Invalid conversion: %1</translation>
    </message>
    <message>
        <source>Overflow: %1</source>
        <translation>Overflow: %1</translation>
    </message>
    <message>
        <source>Sviluppo troppo lungo da comprimere: %1 fili</source>
        <translation>Expansion too long to compress: %1 threads</translation>
    </message>
    <message>
        <source>manca il numero</source>
        <translation>the number is missing</translation>
    </message>
    <message>
        <source>il numero deve essere maggiore di 0</source>
        <translation>the number must be greater than 0</translation>
    </message>
    <message>
        <source>%1 ripetuto</source>
        <translation>%1 repeated</translation>
    </message>
    <message>
        <source>la lunghezza dell&apos;ordito deve essere un numero di metri, 0 o piu&apos;</source>
        <translation>the warp length must be a number of metres, 0 or more</translation>
    </message>
    <message>
        <source>lo sfrido deve essere 0 o piu&apos;</source>
        <translation>the waste must be 0 or more</translation>
    </message>
    <message>
        <source>la nota non ha fili da ripetere</source>
        <translation>the note has no threads to repeat</translation>
    </message>
    <message>
        <source>la nota dell&apos;ordito non ha fili</source>
        <translation>the warp note has no threads</translation>
    </message>
    <message>
        <source>la nota della trama non ha fili</source>
        <translation>the weft note has no threads</translation>
    </message>
    <message>
        <source>fili dell&apos;ordito: %1, si va da 1 a %2</source>
        <translation>warp threads: %1, from 1 to %2</translation>
    </message>
    <message>
        <source>trame: %1, si va da 1 a %2</source>
        <translation>weft picks: %1, from 1 to %2</translation>
    </message>
    <message>
        <source>armatura sconosciuta: %1 (si conoscono %2)</source>
        <translation>unknown weave: %1 (known: %2)</translation>
    </message>
    <message>
        <source>WIF [%1] riga %2: %3</source>
        <translation>WIF [%1] line %2: %3</translation>
    </message>
    <message>
        <source>WIF [%1]: %2</source>
        <translation>WIF [%1]: %2</translation>
    </message>
    <message>
        <source>manca la sezione</source>
        <translation>the section is missing</translation>
    </message>
    <message>
        <source>manca &apos;]&apos; nell&apos;intestazione</source>
        <translation>&apos;]&apos; missing in the header</translation>
    </message>
    <message>
        <source>titolo %1: %2 (si attende per esempio 30Nm, 2/48Nm, 30Ne, 50tex, 167dtex o 150den)</source>
        <translation>count %1: %2 (for instance 30Nm, 2/48Nm, 30Ne, 50tex, 167dtex or 150den expected)</translation>
    </message>
    <message>
        <source>manca il titolo</source>
        <translation>the count is missing</translation>
    </message>
    <message>
        <source>manca l&apos;unita&apos; dopo il numero</source>
        <translation>the unit after the number is missing</translation>
    </message>
    <message>
        <source>l&apos;unita&apos; %1 non e&apos; Nm, Ne, tex, dtex o den</source>
        <translation>the unit %1 is not Nm, Ne, tex, dtex or den</translation>
    </message>
    <message>
        <source>il numero e&apos; fuori misura</source>
        <translation>the number is out of range</translation>
    </message>
    <message>
        <source>il numero va scritto in cifre, senza esponente</source>
        <translation>the number is written in digits, without an exponent</translation>
    </message>
    <message>
        <source>prima di &apos;/&apos; vanno i capi, un numero intero</source>
        <translation>before &apos;/&apos; come the plies, a whole number</translation>
    </message>
    <message>
        <source>i capi sono fuori misura</source>
        <translation>the plies are out of range</translation>
    </message>
    <message>
        <source>i capi devono essere almeno 1</source>
        <translation>the plies must be at least 1</translation>
    </message>
    <message>
        <source>%1 non e&apos; colore=valore (si attende %2)</source>
        <translation>%1 is not colour=value (%2 expected)</translation>
    </message>
    <message>
        <source>prezzo di %1 %2: si attende un numero, 0 o piu&apos;, per chilogrammo</source>
        <translation>price of %1 %2: a number, 0 or more, per kilogram expected</translation>
    </message>
    <message>
        <source>l&apos;accorciamento deve essere da 0 a meno di 100%</source>
        <translation>the shrinkage must be from 0 to less than 100%</translation>
    </message>
    <message>
        <source>il prezzo di %1 deve essere 0 o piu&apos;</source>
        <translation>the price of %1 must be 0 or more</translation>
    </message>
    <message>
        <source>manca Threads</source>
        <translation>Threads is missing</translation>
    </message>
    <message>
        <source>riga senza &apos;=&apos;: %1</source>
        <translation>line without &apos;=&apos;: %1</translation>
    </message>
    <message>
        <source>%1 ripetuto (gia&apos; alla riga %2)</source>
        <translation>%1 repeated (already at line %2)</translation>
    </message>
    <message>
        <source>il colore %1 non ha %2 valori separati da virgole</source>
        <translation>the colour %1 does not have %2 comma-separated values</translation>
    </message>
    <message>
        <source>il colore %1 non e&apos; un numero</source>
        <translation>the colour %1 is not a number</translation>
    </message>
    <message>
        <source>il colore %1 esce da Range %2..%3</source>
        <translation>the colour %1 is outside Range %2..%3</translation>
    </message>
    <message>
        <source>%1 non ha %2 valori separati da virgole</source>
        <translation>%1 does not have %2 comma-separated values</translation>
    </message>
    <message>
        <source>Range %1 non va da un minimo a un massimo</source>
        <translation>Range %1 does not go from a minimum to a maximum</translation>
    </message>
    <message>
        <source>la voce di tavolozza %1 non esiste</source>
        <translation>the palette entry %1 does not exist</translation>
    </message>
    <message>
        <source>la voce di tavolozza %1 non e&apos; in [%2]</source>
        <translation>the palette entry %1 is not in [%2]</translation>
    </message>
    <message>
        <source>la voce %1 non esiste</source>
        <translation>the entry %1 does not exist</translation>
    </message>
    <message>
        <source>la voce %1 supera Entries (%2) di [COLOR PALETTE]</source>
        <translation>the entry %1 is past Entries (%2) of [COLOR PALETTE]</translation>
    </message>
    <message>
        <source>la voce %1 e&apos; gia&apos; alla riga %2</source>
        <translation>the entry %1 is already at line %2</translation>
    </message>
    <message>
        <source>Threads %1 supera il limite di %2 fili</source>
        <translation>Threads %1 is past the limit of %2 threads</translation>
    </message>
    <message>
        <source>il filo %1 esce da 1..%2 (Threads di [%3])</source>
        <translation>the thread %1 is outside 1..%2 (Threads of [%3])</translation>
    </message>
    <message>
        <source>il filo %1 ha gia&apos; un colore alla riga %2</source>
        <translation>the thread %1 already has a colour at line %2</translation>
    </message>
    <message>
        <source>il filo %1 non ha colore in [%2] e manca Color</source>
        <translation>the thread %1 has no colour in [%2] and Color is missing</translation>
    </message>
    <message>
        <source>WIF: %1 non e&apos; una lettera di colore</source>
        <translation>WIF: %1 is not a colour letter</translation>
    </message>
    <message>
        <source>WIF: la voce di tavolozza %1 non ha colore</source>
        <translation>WIF: the palette entry %1 has no colour</translation>
    </message>
    <message>
        <source>WIF: piu&apos; colori di quante lettere restano (%1 in tutto)</source>
        <translation>WIF: more colours than letters are left (%1 in all)</translation>
    </message>
    <message>
        <source>la nota non ha fili da ordire</source>
        <translation>the note has no threads to warp</translation>
    </message>
    <message>
        <source>il colore %1 non e&apos; di un carattere: l&apos;ordine dei fili non si puo&apos; scrivere</source>
        <translation>the colour %1 is not one character: the order of the threads cannot be written</translation>
    </message>
    <message>
        <source>una ripetizione della nota ha %1 fili, piu&apos; di quanti se ne possano ordinare</source>
        <translation>one repeat of the note has %1 threads, more than can be warped</translation>
    </message>
    <message>
        <source>la cantra deve tenere almeno 1 rocca (dato: %1)</source>
        <translation>the creel must hold at least 1 bobbin (given: %1)</translation>
    </message>
    <message>
        <source>i fili dell&apos;ordito devono essere almeno 1 (dato: %1)</source>
        <translation>the warp&apos;s ends must be at least 1 (given: %1)</translation>
    </message>
    <message>
        <source>la lunghezza dell&apos;ordito deve essere un numero di metri maggiore di 0 (dato: %1)</source>
        <translation>the warp&apos;s length must be a number of metres greater than 0 (given: %1)</translation>
    </message>
    <message>
        <source>lo sfrido deve essere 0 o piu&apos; (dato: %1)</source>
        <translation>the waste must be 0 or more (given: %1)</translation>
    </message>
    <message>
        <source>si da&apos; la riduzione o l&apos;altezza dell&apos;ordito, non tutte e due</source>
        <translation>give the ends per cm or the warp&apos;s width, not both</translation>
    </message>
    <message>
        <source>la riduzione deve essere un numero di fili per cm maggiore di 0 (dato: %1)</source>
        <translation>the ends per cm must be a number greater than 0 (given: %1)</translation>
    </message>
    <message>
        <source>l&apos;altezza dell&apos;ordito deve essere un numero di cm maggiore di 0 (dato: %1)</source>
        <translation>the warp&apos;s width must be a number of cm greater than 0 (given: %1)</translation>
    </message>
    <message>
        <source>i subbi valgono solo per l&apos;orditura diretta</source>
        <translation>beams apply to direct warping only</translation>
    </message>
    <message>
        <source>i subbi devono essere almeno 1 (dato: %1)</source>
        <translation>the beams must be at least 1 (given: %1)</translation>
    </message>
    <message>
        <source>%1 subbi: al piu&apos; se ne pianificano %2</source>
        <translation>%1 beams: at most %2 are planned</translation>
    </message>
    <message>
        <source>%1 sezioni: al piu&apos; se ne pianificano %2</source>
        <translation>%1 sections: at most %2 are planned</translation>
    </message>
    <message>
        <source>%1 subbi per %2 fili: ogni subbio vuole almeno un filo</source>
        <translation>%1 beams for %2 ends: every beam needs at least one end</translation>
    </message>
    <message>
        <source>ogni subbio vuole %1 rocche, la cantra ne tiene %2: servono almeno %3 subbi</source>
        <translation>every beam needs %1 bobbins, the creel holds %2: at least %3 beams are needed</translation>
    </message>
    <message>
        <source>una sezione di %1 fili e&apos; piu&apos; lunga di quanto si possa scrivere</source>
        <translation>a section of %1 ends is longer than can be written</translation>
    </message>
    <message>
        <source>le sezioni diverse del piano hanno piu&apos; di %1 fili da scrivere</source>
        <translation>the plan&apos;s different sections have more than %1 ends to write</translation>
    </message>
    <message>
        <source>il piano di orditura non e&apos; di questa nota</source>
        <translation>the warping plan is not of this note</translation>
    </message>
    <message>
        <source>la voce %1 (%2 di %3): l&apos;XML non scrive un colore di soli spazi, e quei fili andrebbero persi</source>
        <translation>the entry %1 (%2 of %3): the XML does not write a colour of blanks only, and those threads would be lost</translation>
    </message>
    <message>
        <source>la voce %1 (%2 di %3): la NODUX non scrive un colore di soli spazi, e quei fili andrebbero persi</source>
        <translation>the entry %1 (%2 of %3): NODUX does not write a colour of blanks only, and those threads would be lost</translation>
    </message>
    <message>
        <source>la voce %1 (%2 di %3): l&apos;XML non scrive un numero di fili sotto 1 e la rileggerebbe come 1 filo</source>
        <translation>the entry %1 (%2 of %3): the XML writes no thread count below 1 and would read it back as 1 thread</translation>
    </message>
    <message>
        <source>la voce %1 (%2 di %3): il colore ha un carattere che nessun file XML puo&apos; contenere</source>
        <translation>the entry %1 (%2 of %3): the colour has a character that no XML file can hold</translation>
    </message>
    <message>
        <source>la voce %1 (%2 di %3): il colore ha piu&apos; di un carattere, e la NODUX lo rileggerebbe come piu&apos; voci</source>
        <translation>the entry %1 (%2 of %3): the colour has more than one character, and NODUX would read it back as several entries</translation>
    </message>
    <message>
        <source>la voce %1 (%2 di %3): il colore e&apos; un carattere che la NODUX non scrive come colore</source>
        <translation>the entry %1 (%2 of %3): the colour is a character that NODUX does not write as a colour</translation>
    </message>
    <message>
        <source>il gruppo che comincia alla voce %1 non ha voci che l&apos;XML scriva, e si rileggerebbe vuoto</source>
        <translation>the group that begins at entry %1 has no entries the XML writes, and would read back empty</translation>
    </message>
    <message>
        <source>la nota e&apos; ripetuta %1 volte, e l&apos;XML non scrive la ripetizione della nota</source>
        <translation>the note is repeated %1 times, and the XML does not write the note&apos;s repeat</translation>
    </message>
    <message>
        <source>la nota e&apos; ripetuta %1 volte, e la NODUX non scrive la ripetizione della nota</source>
        <translation>the note is repeated %1 times, and NODUX does not write the note&apos;s repeat</translation>
    </message>
    <message>
        <source>il gruppo che comincia alla voce %1 e&apos; ripetuto %2 volte: la NODUX lo scrive senza ripetizione, e i suoi fili conterebbero una volta</source>
        <translation>the group that begins at entry %1 is repeated %2 times: NODUX writes it without a repeat, and its threads would count once</translation>
    </message>
    <message>
        <source>%1 non e&apos; una lettera in %2 di &lt;%3&gt; alla riga %4, colonna %5</source>
        <translation>%1 is not a letter in %2 of &lt;%3&gt; at line %4, column %5</translation>
    </message>
    <message>
        <source>%1 non e&apos; un colore #RRGGBB in %2 di &lt;%3&gt; alla riga %4, colonna %5</source>
        <translation>%1 is not a colour #RRGGBB in %2 of &lt;%3&gt; at line %4, column %5</translation>
    </message>
    <message>
        <source>%1 non e&apos; un titolo come 2/48Nm in %2 di &lt;%3&gt; alla riga %4, colonna %5</source>
        <translation>%1 is not a count such as 2/48Nm in %2 of &lt;%3&gt; at line %4, column %5</translation>
    </message>
    <message>
        <source>%1 non e&apos; un prezzo, 0 o piu&apos;, come 12.5 in %2 di &lt;%3&gt; alla riga %4, colonna %5</source>
        <translation>%1 is not a price, 0 or more, such as 12.5 in %2 of &lt;%3&gt; at line %4, column %5</translation>
    </message>
    <message>
        <source>&lt;%1&gt; senza Lettera alla riga %2, colonna %3</source>
        <translation>&lt;%1&gt; without Lettera at line %2, column %3</translation>
    </message>
    <message>
        <source>&lt;%1&gt; %2 ripete una lettera alla riga %3, colonna %4</source>
        <translation>&lt;%1&gt; %2 repeats a letter at line %3, column %4</translation>
    </message>
    <message>
        <source>un filato della nota non ha la lettera</source>
        <translation>a yarn of the note has no letter</translation>
    </message>
    <message>
        <source>il filato %1 compare due volte</source>
        <translation>the yarn %1 is given twice</translation>
    </message>
    <message>
        <source>il prezzo del filato %1 deve essere un numero, 0 o piu&apos;</source>
        <translation>the price of the yarn %1 must be a number, 0 or more</translation>
    </message>
    <message>
        <source>il colore del filato %1 non e&apos; #RRGGBB</source>
        <translation>the colour of the yarn %1 is not #RRGGBB</translation>
    </message>
    <message>
        <source>una striscia: la trama segue un solo &apos;.&apos;</source>
        <translation>a stripe: the weft follows a single &apos;.&apos;</translation>
    </message>
    <message>
        <source>una striscia dell&apos;ordito prima di &apos;.&apos;</source>
        <translation>a stripe of the warp before &apos;.&apos;</translation>
    </message>
    <message>
        <source>una striscia</source>
        <translation>a stripe</translation>
    </message>
    <message>
        <source>una striscia della trama dopo &apos;.&apos;</source>
        <translation>a stripe of the weft after &apos;.&apos;</translation>
    </message>
    <message>
        <source>un codice di colore (una lettera), &apos;/&apos;, &apos;.&apos; o un separatore</source>
        <translation>a colour code (a letter), &apos;/&apos;, &apos;.&apos; or a separator</translation>
    </message>
    <message>
        <source>un numero: un codice ha al massimo tre lettere</source>
        <translation>a number: a code has at most three letters</translation>
    </message>
    <message>
        <source>un numero o &apos;/&apos;</source>
        <translation>a number or &apos;/&apos;</translation>
    </message>
    <message>
        <source>un numero fino a 32767</source>
        <translation>a number up to 32767</translation>
    </message>
    <message>
        <source>un numero da 1 in su</source>
        <translation>a number from 1 up</translation>
    </message>
    <message>
        <source>una sola &apos;/&apos; per striscia</source>
        <translation>a single &apos;/&apos; per stripe</translation>
    </message>
    <message>
        <source>una striscia senza &apos;/&apos;: solo la prima e l&apos;ultima sono perni</source>
        <translation>a stripe without &apos;/&apos;: only the first and the last are pivots</translation>
    </message>
    <message>
        <source>una striscia senza &apos;/&apos;: un sett simmetrico ha due perni</source>
        <translation>a stripe without &apos;/&apos;: a symmetric sett has two pivots</translation>
    </message>
    <message>
        <source>&apos;/&apos; sull&apos;ultima striscia, perno come la prima</source>
        <translation>&apos;/&apos; on the last stripe, a pivot like the first</translation>
    </message>
    <message>
        <source>&apos;/&apos; sulla prima striscia, perno come l&apos;ultima</source>
        <translation>&apos;/&apos; on the first stripe, a pivot like the last</translation>
    </message>
    <message>
        <source>un numero fino a 16383 per un perno a mezzo</source>
        <translation>a number up to 16383 for a halved pivot</translation>
    </message>
    <message>
        <source>tartan: %1 non e&apos; un codice di colore (da 1 a 3 lettere)</source>
        <translation>tartan: %1 is not a colour code (1 to 3 letters)</translation>
    </message>
    <message>
        <source>tartan: %1 non e&apos; una lettera di colore</source>
        <translation>tartan: %1 is not a colour letter</translation>
    </message>
    <message>
        <source>tartan: la lettera %1 e&apos; gia&apos; del codice %2, non puo&apos; andare a %3</source>
        <translation>tartan: the letter %1 already belongs to the code %2, it cannot go to %3</translation>
    </message>
    <message>
        <source>tartan: piu&apos; codici di quante lettere restano</source>
        <translation>tartan: more codes than letters are left</translation>
    </message>
    <message>
        <source>tartan: la lettera %1 non e&apos; un codice: un threadcount ha le lettere A..Z, senza minuscole</source>
        <translation>tartan: the letter %1 is no code: a threadcount has the letters A..Z, without lower case</translation>
    </message>
    <message>
        <source>tartan: la nota non ha fili</source>
        <translation>tartan: the note has no threads</translation>
    </message>
    <message>
        <source>carattere UTF-16 non valido: un surrogato senza il suo compagno</source>
        <translation>invalid UTF-16 character: a surrogate without its partner</translation>
    </message>
    <message>
        <source>carattere di controllo %1, che un file XML non puo&apos; contenere</source>
        <translation>control character %1, which an XML file cannot hold</translation>
    </message>
    <message>
        <source>codifica %1 non letta: si leggono UTF-8, UTF-16, ISO-8859-1 e windows-1252</source>
        <translation>encoding %1 not read: UTF-8, UTF-16, ISO-8859-1 and windows-1252 are read</translation>
    </message>
    <message>
        <source>il testo e&apos; UTF-16 ma la dichiarazione dice %1</source>
        <translation>the text is UTF-16 but the declaration says %1</translation>
    </message>
    <message>
        <source>la dichiarazione dice %1 ma il testo non e&apos; UTF-16</source>
        <translation>the declaration says %1 but the text is not UTF-16</translation>
    </message>
    <message>
        <source>la NODUX della nota contiene &apos;;&apos;, che un file WIF legge come inizio di un commento</source>
        <translation>the note&apos;s NODUX holds &apos;;&apos;, which a WIF file reads as the start of a comment</translation>
    </message>
</context>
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
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Filato per tutto l&apos;ordito: %1 fili da %2 m, sfrido %3%</source>
        <translation>Yarn for the whole warp: %1 threads of %2 m, waste %3%</translation>
    </message>
    <message>
        <source>Fili per colore, in una ripetizione della nota</source>
        <translation>Threads per colour, in one repeat of the note</translation>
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
    <message>
        <source>La nota è troppo grande: in XML supererebbe %1 MiB, e non si potrebbe più aprire.</source>
        <translation>The note is too big: in XML it would exceed %1 MiB and could not be opened again.</translation>
    </message>
    <message>
        <source>Colori non ammessi: %1.</source>
        <translation>Colours not allowed: %1.</translation>
    </message>
    <message>
        <source>La riga %1 non c&apos;è: le righe vanno da 1 a %2.</source>
        <translation>There is no row %1: the rows go from 1 to %2.</translation>
    </message>
</context>
</TS>
