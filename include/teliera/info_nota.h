#pragma once

#include <teliera/model_export.h>

#include <cstdint>
#include <string>

namespace teliera {

/// Kind of note.
enum class TipoNotaEnum : int32_t { Semplice = 0, Diritto = 1, Rovescio = 2, Legatura = 3 };

/// Warp or weft (the system spells the second member in lower case).
enum class OrditoTramaEnum : int32_t { Ordito = 0, trama = 1 };

/// A record of note metadata that hosts fill and read; the library attaches no behaviour to it.
class TELIERA_MODEL_EXPORT InfoNota {
public:
    /// Whether the note is of the warp or of the weft; Ordito unless set.
    OrditoTramaEnum OrditoTrama() const { return orditoTrama_; }
    /// Sets whether the note is of the warp or of the weft.
    void SetOrditoTrama(OrditoTramaEnum v) { orditoTrama_ = v; }

    /// The kind of note; Semplice unless set.
    TipoNotaEnum TipoNota() const { return tipoNota_; }
    /// Sets the kind of note.
    void SetTipoNota(TipoNotaEnum v) { tipoNota_ = v; }

    /// Number of threads.
    int16_t NumeroFili() const { return numeroFili_; }
    /// Sets the number of threads, stored as given.
    void SetNumeroFili(int16_t v) { numeroFili_ = v; }

    /// Yarn code.
    const std::string& CodiceFilato() const { return codiceFilato_; }
    /// Sets the yarn code.
    void SetCodiceFilato(std::string v) { codiceFilato_ = std::move(v); }

    /// Beam.
    int16_t Subbio() const { return subbio_; }
    /// Sets the beam.
    void SetSubbio(int16_t v) { subbio_ = v; }

    /// Shortening.
    int16_t Accorciamento() const { return accorciamento_; }
    /// Sets the shortening.
    void SetAccorciamento(int16_t v) { accorciamento_ = v; }

    /// A note in its XML form.
    const std::string& XML() const { return xml_; }
    /// Keeps a note's XML form, as given: it is not read.
    void SetXML(std::string v) { xml_ = std::move(v); }

    /// A note in its expanded form.
    const std::string& NotaEsplosa() const { return notaEsplosa_; }
    /// Keeps a note's expanded form, as given: it is not read.
    void SetNotaEsplosa(std::string v) { notaEsplosa_ = std::move(v); }

    /// Annotation.
    const std::string& Annotazione() const { return annotazione_; }
    /// Sets the annotation.
    void SetAnnotazione(std::string v) { annotazione_ = std::move(v); }

    /// Comment.
    const std::string& Commento() const { return commento_; }
    /// Sets the comment.
    void SetCommento(std::string v) { commento_ = std::move(v); }

private:
    OrditoTramaEnum orditoTrama_ = OrditoTramaEnum::Ordito;
    TipoNotaEnum tipoNota_ = TipoNotaEnum::Semplice;
    int16_t numeroFili_ = 0;
    std::string codiceFilato_;
    int16_t subbio_ = 0;
    int16_t accorciamento_ = 0;
    std::string xml_;
    std::string notaEsplosa_;
    std::string annotazione_;
    std::string commento_;
};

} // namespace teliera
