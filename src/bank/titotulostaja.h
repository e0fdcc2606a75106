#pragma once
// The walk's listener that lays a statement text out as print tables, in one of two layouts.

#include "bank/titokavely.h"
#include "bank/titoluku.h"
#include "bank/titotulostus.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace zelvo {

// Text forms of the prints.
QString TitoPäiväJaKuu(const QString& kuusinumeroinen);     // "dd.mm."
QString TitoSummaTulosteeseen(Currency summa);            // thousands dots, sign behind
QString TitoKausi(const TitoTiliote& tiliote);            // start, and " .. " end when it differs
bool TitoYliNollan(const QString& teksti);                // reads as a number above 0
// The label of a sum by its period code, deposits or withdrawals.
QString TitoKertymänNimi(const QString& jaksokoodi, bool panot);

class TitoTulostaja : public TitoKuuntelija {
public:
    TitoTulostaja(const QString& teksti, const QVector<TitoTiliöintirivi>& taulu, const TitoTulostusvalinnat& valinnat);

    void tiliote(const TitoTiliote& tiliote) override;
    void tapahtuma(const TitoTapahtuma& tapahtuma) override;
    void lisätieto(const TitoLisätieto& lisätieto) override;
    void tapahtumaValmis(const QString& viesti) override;
    void saldo(const TitoSaldo& saldo) override;
    bool kertymät(const TitoKertymät& kertymät) override;
    void tiedote(const TitoTiedote& tiedote) override;

    // A table string: the offset column, the format, then each row with its empty first cell.
    static QString taulukko(const QString& muoto, const QList<QStringList>& rivit);
    // Prints a table; plain keeps its first row in the normal weight.
    static void tulosta(const QString& taulukko, bool tavallinen);

private:
    // The bank's layout.
    void pankinOtsake();
    void pankinTapahtuma(const TitoTapahtuma& tapahtuma, const TitoTiliöintirivi& rivi);
    void pankinLisätieto(const TitoLisätieto& lisätieto);
    void pankinSaldo(const TitoSaldo& saldo);
    void pankinKertymät(const TitoKertymät& kertymät);
    // The program's own layout.
    void omaOtsake();
    // The column format of the transaction lines.
    static QString omaMuoto();
    void omaTapahtuma(const TitoTapahtuma& tapahtuma, const TitoTiliöintirivi& rivi);
    void omaValmis(const QString& viesti);
    void omaKertymät(const TitoKertymät& kertymät);

    // Decides whether the statement is the file's last and the last of its month.
    void viimeisyysPäätä();
    void otsakeTaulu(const QString& taulukko);

    const QString& teksti_;
    const QVector<TitoTiliöintirivi>& taulu_;
    TitoTulostusvalinnat valinnat_;
    TitoTiliote tiliote_;
    TitoSaldo saldo_;
    bool tiedostonViimeinen_ = false;
    bool kuukaudenViimeinen_ = false;
    bool edellinenKuukaudenViimeinen_ = false;
    bool tiliotettaTulostettu_ = false;
    QString viimeinenKirjauspvm_;
    int muistettuKuukausi_ = 0;
    QString säilytetytAlkurivit_;
    bool omaOtsakeTehty_ = false;
    QString omanOtsakkeenTili_;  // the account the own layout's heading names
    QString odottavaRivi_;
    int tapahtumia_ = 0;
};

}  // namespace zelvo
