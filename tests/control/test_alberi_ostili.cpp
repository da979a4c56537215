// A shown control given the trees a host can make that every walk must survive: it draws each
// (a row per thread the walk meets), its grouping and selection still answer, and it takes the
// next note as usual.

#include "alberi_ostili.h"
#include "test_raggruppamento_helpers.h"

using namespace teliera;

namespace {

class AlberiOstili : public test::RaggruppamentoTest {};

TEST_F(AlberiOstili, IlControlloLiMostraERestaUsabile) {
    t.show();
    for (const test::AlberoOstile& a : test::AlberiOstili()) {
        SCOPED_TRACE(a.nome);
        t.SetGruppo(a.radice);
        QApplication::processEvents();
        const int righe = static_cast<int>(a.fili);
        ASSERT_EQ(v.ConteggioFili(), righe);
        EXPECT_EQ(v.TabellaFili().back().Filo, a.radice->Sequenza().back());
        EXPECT_EQ(t.Sviluppo().toStdString(), *a.sviluppo);

        // The last two rows dragged over: grouped, or refused with a message, never a crash.
        registro.Svuota();
        const QString prima = t.XML();
        Trascina(righe - 1, righe);
        QApplication::processEvents();
        EXPECT_TRUE(t.XML() != prima || !registro.Messaggi().empty());
        EXPECT_EQ(v.ConteggioFili(), righe);
        Mouse(QEvent::MouseButtonPress, PuntoRiga(1), Qt::LeftButton, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, PuntoRiga(1), Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(v.IndiceSelezionato(), 1);
    }
    t.SetGruppo(test::G(1, {test::F(2, "A")}));
    EXPECT_EQ(v.ConteggioFili(), 1);
    EXPECT_EQ(t.NODUX(), "2A");
}

} // namespace
