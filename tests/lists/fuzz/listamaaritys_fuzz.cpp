// Random list definition files read by the list engine and by the own-list editor: never a crash
// or an overflow (a value too large for its key is the engine's overflow error). An own list read,
// written and read again gives back the same list, unless a text of it holds a double quote.

#include "FuzzApplication.h"

#include "core/tiedostot.h"
#include "lists/listamaaritys.h"
#include "lists/listavirhe.h"
#include "lists/omalista.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

QString kansio;

// The field lines as the list engine takes them: each read line adds a "," and its text, so a
// list without field lines and one with an empty line are the same.
QString kentät(const zelvo::OmaLista& lista)
{
    QString teksti = lista.tulostuskentät;
    while (teksti.startsWith(u','))
        teksti.remove(0, 1);
    return teksti;
}

// A value is written in double quotes, and the format has no escape for one inside: a text that
// holds a double quote cannot be carried (an apostrophe after it starts a comment).
bool kuljetettava(const zelvo::OmaLista& lista)
{
    return !(lista.taulu + lista.otsikko + lista.järjestys + lista.tulostusehto + lista.ryhmät).contains(u'"');
}

bool samat(const zelvo::OmaLista& a, const zelvo::OmaLista& b)
{
    const bool kaavio = (a.tulostuslaji & 2) != 0;
    return a.taulu == b.taulu && a.otsikko == b.otsikko && a.järjestys.trimmed() == b.järjestys.trimmed()
           && a.tulostusehto.trimmed() == b.tulostusehto.trimmed() && a.ryhmät == b.ryhmät
           && kentät(a) == kentät(b) && a.tulostuslaji == b.tulostuslaji && a.vaakatasossa == b.vaakatasossa
           && (!kaavio || (a.grafiikanOtsikkosarake == b.grafiikanOtsikkosarake
                           && a.grafiikanOtsikkoVikasarake == b.grafiikanOtsikkoVikasarake))
           && a.muutRivit == b.muutRivit;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    zelvo::test::startFuzzApplication(argc, argv);
    static QTemporaryDir työ;
    kansio = työ.path();
    zelvo::Käynnistyshakemisto = kansio;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace zelvo;
    test::fuzzMessagesClear();
    const QString tiedosto = kansio + QStringLiteral("/Lista.lst");
    {
        QFile kirjoitus(tiedosto);
        if (!kirjoitus.open(QIODevice::WriteOnly))
            std::abort();
        kirjoitus.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    Listamääritys määritys;
    QString pyyntö;
    try {
        ListamääritysLue(tiedosto, pyyntö, määritys);
    } catch (const ListaAjonVirhe&) {
    }

    OmaLista lista;
    if (OmaListaLue(tiedosto, lista) != OmaListaLuettu::Valmis)
        std::abort();
    if (!kuljetettava(lista))
        return 0;
    const QString kopio = kansio + QStringLiteral("/Kopio.lst");
    if (FileTalletaMerkkijonoTiedostoon(OmaListaTekstiksi(lista), kopio) != 0)
        std::abort();
    OmaLista uudelleen;
    if (OmaListaLue(kopio, uudelleen) != OmaListaLuettu::Valmis || !samat(lista, uudelleen))
        std::abort();
    return 0;
}
