// The extras file of a form: lines "key = value" (a value beginning with a double quote is taken
// literally, any other is evaluated as a formula), "'" starting a comment outside quotes. Only
// "ikoni" acts: each adds a button of the form's OmaIkoni array.

#include "forms/formikoukut.h"

#include "core/kuvausrivit.h"
#include "core/optiolista.h"
#include "core/polut.h"
#include "core/tekstit_merkit.h"
#include "core/tiedostot.h"
#include "core/viestit.h"
#include "core/virhe.h"
#include "platform/ui/Form.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QPixmap>

namespace zelvo {

namespace {

constexpr int32_t VirheEiOhjausta = 340;  // no such element of a control array
constexpr int32_t VirheKuva = 481;        // the picture cannot be loaded

QString arvoLue(const QString& arvo)
{
    if (const std::optional<QString> kirjaimellinen = LainattuArvo(arvo))
        return *kirjaimellinen;
    return OptioKaavaLaske ? OptioKaavaLaske(arvo, QString()) : arvo;
}

// A file named in the extras file, found in the program folder unless its path is absolute.
QString ohjelmakansiossa(const QString& nimi)
{
    const QString polku = PolkuMuunna(nimi);
    if (QDir::isAbsolutePath(polku) || Käynnistyshakemisto.isEmpty())
        return PolkuLevyllä(polku);
    return PolkuLevyllä(Käynnistyshakemisto + u'/' + polku);
}

// Adds button n of OmaIkoni; false (with the current error set) when that cannot be done.
bool ikoniLisää(ui::Form& form, int n, const QString& arvo)
{
    ui::Control* ikoni = n == 0 ? form.control(QStringLiteral("OmaIkoni"), 0) : form.LoadElement(QStringLiteral("OmaIkoni"), n);
    if (!ikoni) {
        VirheAseta(VirheEiOhjausta, QStringLiteral("Ohjausryhmän osaa ei ole"));
        return false;
    }
    if (n > 0) {
        if (ui::Control* edellinen = form.control(QStringLiteral("OmaIkoni"), n - 1))
            ikoni->setLeft(edellinen->Left() + ikoni->Width() + 200);
    }
    ikoni->setVisible(true);
    ikoni->Tag = arvo;
    ikoni->widget()->setToolTip(OptioArvo(QStringLiteral("ToolTipText"), arvo));
    const QString kuva = OptioArvo(QStringLiteral("Kuva"), arvo);
    if (kuva.isEmpty())
        return true;
    const QPixmap pikseli(ohjelmakansiossa(kuva));
    auto* painike = ikoni->widgetAs<QAbstractButton>();
    if (pikseli.isNull() || !painike) {
        VirheAseta(VirheKuva, QStringLiteral("Kuvaa ei voi lukea: ") + kuva);
        return false;
    }
    painike->setIcon(QIcon(pikseli));
    return true;
}

}  // namespace

int16_t FormLisämäärityksetLue(ui::Form& form)
{
    const QString tiedosto = form.Name() + QStringLiteral(".FLM");
    const QString polku = ohjelmakansiossa(tiedosto);
    if (!QFileInfo::exists(polku))
        return 0;
    QString teksti = FileLueMerkkijonoksi(polku);
    int ikoneita = -1;
    for (const QString& raaka : teksti.split(QStringLiteral("\r\n"))) {
        const QString rivi = KommenttiPois(MerkitDosAnsiksi(raaka));
        const qsizetype yhtä = rivi.indexOf(u'=');
        if (yhtä < 0)
            continue;
        const QString avain = rivi.left(yhtä).trimmed().toLower();
        const QString arvo = arvoLue(rivi.mid(yhtä + 1));
        if (avain != QStringLiteral("ikoni"))
            continue;
        ++ikoneita;
        if (!ikoniLisää(form, ikoneita, arvo)) {
            ErrorShow(QStringLiteral("Formin lisämäärityksen käsittelyssä: ") + tiedosto);
            return 0;
        }
    }
    return -1;
}

}  // namespace zelvo
