#pragma once

/// The note model without Qt: thread entries, groups, note metadata, the text forms, the note
/// XML, reading NODUX, thread totals, compression of an expansion, the exchange of colour orders
/// as WIF, tartan threadcounts, the weaves and colours of a fabric preview, the yarn a warp needs
/// and its warping plan, and the shared numeric helpers.

#include <teliera/armatura.h>
#include <teliera/articolo.h>
#include <teliera/cammino.h>
#include <teliera/collezione.h>
#include <teliera/comprimi.h>
#include <teliera/errore.h>
#include <teliera/errore_colonna.h>
#include <teliera/fabbisogno.h>
#include <teliera/filati_nota.h>
#include <teliera/filato.h>
#include <teliera/filo.h>
#include <teliera/forme_fedeli.h>
#include <teliera/gruppo.h>
#include <teliera/info_nota.h>
#include <teliera/lettura_nodux.h>
#include <teliera/numeri.h>
#include <teliera/piano_orditura.h>
#include <teliera/tartan.h>
#include <teliera/tessuto.h>
#include <teliera/testo_orditura.h>
#include <teliera/tipi.h>
#include <teliera/titolo.h>
#include <teliera/totali.h>
#include <teliera/verifica_xml.h>
#include <teliera/wif.h>
#include <teliera/xml.h>
