#pragma once

/// Printing: the drawing surfaces (printer, picture box, recording surface for tests), the text
/// utilities, the article sheet header, the note printout and the warping plan's floor sheet.

#include <teliera/common.h>
#include <teliera/image_surface.h>
#include <teliera/intestazione.h>
#include <teliera/printer_surface.h>
#include <teliera/qt_surface.h>
#include <teliera/recording_surface.h>
#include <teliera/stampa.h>
#include <teliera/stampa_orditura.h>
#include <teliera/surface.h>
