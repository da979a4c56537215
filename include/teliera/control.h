#pragma once

/// The Teliera control and the Qt pieces it draws with.

#include <teliera/ambiente.h>
#include <teliera/colori.h>
#include <teliera/disegno_tessuto.h>
#include <teliera/display_list.h>
#include <teliera/il_draw.h>
#include <teliera/il_toolbar.h>
#include <teliera/lbl_ripetizione.h>
#include <teliera/message_box.h>
#include <teliera/model.h>
#include <teliera/nota_digitata.h>
#include <teliera/pct_draw.h>
#include <teliera/property_bag.h>
#include <teliera/scroll_bar.h>
#include <teliera/shape_raggruppa.h>
#include <teliera/teliera.h>
#include <teliera/testo_errore.h>
#include <teliera/vista_teliera.h>
