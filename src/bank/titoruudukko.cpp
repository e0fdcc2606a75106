/*
 * Builds what the grid shows from the transaction table: cell texts, colours, hidden rows and the
 * counts for the note above them. Each row is first filled from its own fields, then its posting
 * accounts are looked up, and only then is it decided whether the filters hide it, because that
 * decision reads the colours the look-up set. The look-up also writes the VAT code and percentage
 * back into the table, so the table is changed by being shown.
 */
#include "bank/titoruudukko.h"

#include "accounts/alvprosenttilista.h"

#include "bank/titokentat.h"

namespace zelvo {

namespace {


// Looks up the lines of the posting account text and writes the names, the VAT fields and the
// posting column's colour. A wrong or missing line ends the look-up.
void tilitTarkasta(TitoTiliöintirivi& rivi, TitoRuudukonRivi& näyttö, TitoRuudukko& ruudukko,
                   const TitoTilihaku& tilihaku)
{
    // The credit account is read when there is one, otherwise the debit account. Trimming drops a
    // line end at the end, which would otherwise count as one more, empty account.
    const QString tilit = (!rivi.kreditTili.isEmpty() ? rivi.kreditTili : rivi.debetTili).trimmed();
    // The column to colour follows the sign of the amount: credit for a deposit, debit for a
    // withdrawal.
    TitoVäri& kirjaussarake = rivi.onPano() ? näyttö.kreditTausta : näyttö.debetTausta;
    QString nimet;
    // An empty text splits into one empty line, so a row without an account still goes through the
    // loop once and is counted as not posted.
    for (const QString& tili : tilit.split(TitoRivinvaihto)) {
        // Every account found counts by itself, and the VAT fields are left by the last one. With
        // two lines of which the second is unknown, one is counted as posted and one as both not
        // posted and wrong, and the row turns red.
        if (const std::optional<TitoKirjanpidonTili> löytyi = tilihaku(tili)) {
            nimet += löytyi->nimi + TitoRivinvaihto;
            ++ruudukko.tiliöityjä;
            näyttö.debetTausta = TitoVäri::Valkoinen;
            näyttö.kreditTausta = TitoVäri::Valkoinen;
            rivi.alvKoodi = löytyi->alvKoodi;
            rivi.alvProsentti = AlvEnsimmäinenProsentti(löytyi->alvProsentit);
            continue;
        }
        // A failed line takes back the VAT fields of the lines before it, and the names gathered
        // so far give way to the error text or to nothing.
        rivi.alvKoodi = 0;
        rivi.alvProsentti.clear();
        ++ruudukko.tiliöimättömiä;
        if (tili.isEmpty()) {
            nimet.clear();
            kirjaussarake = TitoVäri::Magenta;
        } else {
            nimet = QStringLiteral("*** virheellinen tilinro: ") + tili + QStringLiteral(" ***");
            ++ruudukko.virheellisiä;
            kirjaussarake = TitoVäri::Punainen;
        }
        break;
    }
    // Takes off the two characters of the last line end, so the cell gets no empty line.
    if (nimet.endsWith(TitoRivinvaihto))
        nimet.chop(2);
    näyttö.solut[TitoSarakeTilinNimi] = nimet;
    näyttö.solut[TitoSarakeAlvKoodi] = QString::number(rivi.alvKoodi);
    näyttö.solut[TitoSarakeAlvProsentti] = rivi.alvProsentti;
}

// The direction filter is tested first. A collective row is neither posted nor unposted, so it
// shows only when both kinds do. Any other row counts as unposted when a column is red or both
// accounts are empty.
bool piilotetaan(const TitoTiliöintirivi& rivi, const TitoRuudukonRivi& näyttö, const TitoNäytettävät& näytettävät)
{
    if (!(rivi.onPano() ? näytettävät.panot : näytettävät.otot))
        return true;
    if (rivi.koonti)
        return !(näytettävät.tiliöidyt && näytettävät.tiliöimättömät);
    const bool tiliöimätön = näyttö.debetTausta == TitoVäri::Punainen || näyttö.kreditTausta == TitoVäri::Punainen
                             || (rivi.debetTili.isEmpty() && rivi.kreditTili.isEmpty());
    return !(tiliöimätön ? näytettävät.tiliöimättömät : näytettävät.tiliöidyt);
}

}  // namespace

// The order must follow the column numbers by which the cells are filled below.
QStringList TitoSarakeotsikot()
{
    return {QStringLiteral("+/-"),          QStringLiteral("Pvm"),
            QStringLiteral("Summa"),        QStringLiteral("Debet-tili"),
            QStringLiteral("Kredit-tili"),  QStringLiteral("Kirjausselite"),
            QStringLiteral("Yritys"),       QStringLiteral("Saajan pankkitili"),
            QStringLiteral("Kirjanpidon tilin nimi"), QStringLiteral("Alv-koodi"),
            QStringLiteral("Alv-prosentti"), QStringLiteral("Tiliotenro"),
            QStringLiteral("Vientiselitys"), QStringLiteral("Selitys/Viite/Lisätieto"),
            QStringLiteral("Huomautukset"), QStringLiteral("Rivi")};
}

TitoRuudukko TitoRuudukkoLaske(QVector<TitoTiliöintirivi>& taulu, const TitoNäytettävät& näytettävät,
                               const TitoTilihaku& tilihaku)
{
    TitoRuudukko ruudukko;
    for (qsizetype i = 0; i < taulu.size(); ++i) {
        TitoTiliöintirivi& rivi = taulu[i];
        TitoRuudukonRivi näyttö;
        // All cells are made at once, since they are then assigned by column number in no fixed
        // order.
        näyttö.solut = QStringList(TitoSarakkeita, QString());
        näyttö.summa = rivi.summa;
        QStringList& solut = näyttö.solut;
        solut[TitoSarakeSuunta] = rivi.onPano() ? QStringLiteral("Pano") : QStringLiteral("Otto");
        näyttö.etuväri = rivi.onPano() ? TitoVäri::Vihreä : TitoVäri::Tummanpunainen;
        if (rivi.koonti) {
            solut[TitoSarakeSuunta] += QStringLiteral(" (Koonti)");
            näyttö.rivinTausta = TitoVäri::Keltainen;
        } else if (rivi.taso > 0) {
            näyttö.rivinTausta = TitoVäri::Vaaleankeltainen;
        }
        solut[TitoSarakePvm] = TitoPvmTekstiksi(rivi.pvm);
        // Holds the part amounts of a split row and is otherwise empty; the amount itself travels
        // in `näyttö.summa`.
        solut[TitoSarakeSumma] = rivi.jakosummat;
        solut[TitoSarakeDebet] = rivi.debetTili;
        solut[TitoSarakeKredit] = rivi.kreditTili;
        solut[TitoSarakeKirjausselite] = rivi.kirjausselite;
        solut[TitoSarakeYritys] = rivi.yritys;
        solut[TitoSarakeSaajanTili] = rivi.saajanPankkitili;
        solut[TitoSarakeTiliotenro] = QString::number(rivi.tiliotenro);
        solut[TitoSarakeVientiselitys] = rivi.vientiselitys;
        solut[TitoSarakeSelitys] = rivi.selitys;
        solut[TitoSarakeHuomautukset] = rivi.huomautukset;
        // Two line ends make three lines, and an empty message still takes one.
        näyttö.rivejäViestissä = static_cast<int>(rivi.selitys.count(TitoRivinvaihto)) + 1;
        if (!rivi.huomautukset.isEmpty()) {
            näyttö.huomautus = true;
            ++ruudukko.huomautuksia;
        }
        // Collective rows are not looked up and so are in none of the account counts.
        if (rivi.koonti)
            solut[TitoSarakeTilinNimi] = QStringLiteral("KOONTI");
        else
            tilitTarkasta(rivi, näyttö, ruudukko, tilihaku);
        näyttö.piilossa = piilotetaan(rivi, näyttö, näytettävät);
        // The row's place in the whole table from 1, hidden rows included, so it does not change
        // with the filters.
        solut[TitoSarakeRivi] = QString::number(i + 1);
        ruudukko.rivit << näyttö;
    }
    return ruudukko;
}

// The counts are of account lines, not of rows, and take in hidden rows. The wrong ones are part
// of the unposted.
QString TitoRuudukko::huomautusteksti() const
{
    QString teksti;
    if (huomautuksia > 0)
        teksti = QStringLiteral("HUOM! KATSO HUOMAUTUKSET! ");
    teksti += QStringLiteral("Tiliöityjä") + TitoLukuVälilyönnillä(tiliöityjä) + QStringLiteral(" ja tiliöimättömiä")
              + TitoLukuVälilyönnillä(tiliöimättömiä);
    if (virheellisiä != 0)
        teksti += QStringLiteral(", joista virheellisiä ") + TitoLukuVälilyönnillä(virheellisiä);
    return teksti;
}

}  // namespace zelvo
