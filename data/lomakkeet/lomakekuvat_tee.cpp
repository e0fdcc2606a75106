// Draws the two page images of the periodic tax return: the title, each field's code and label in
// a box where the return prints its figure, and the boxes of the "X" marks. Positions are the
// millimetres of the printed page; an image lies on the page from its own corner (page 1 from
// -4 mm, -10 mm, page 2 from -1 mm, -1 mm) at its own size, as the return draws it.
// The pages of the 2011 tax forms 6B (page 1), 72, 73 and 8A are drawn the same way from the
// field tables the forms print by: the form's name and a box with the field's code at every place;
// so are form 6B's pages 2 to 4 and form 62. The 2010 pages are drawn from the 2011 tables with
// the 2010 differences, and from the 2010 layouts of form 6B page 4, 73, 8A and 62.
//   lomakekuvat_tee <folder>

#include "tax/verolomake62_kentat.h"
#include "tax/verolomake6b_s1_kentat.h"
#include "tax/verolomake6b_s2_kentat.h"
#include "tax/verolomake6b_s4_kentat.h"
#include "tax/verolomake72_kentat.h"
#include "tax/verolomake73_kentat.h"
#include "tax/verolomake8a_kentat.h"
#include "tax/verolomakkeet2010_kentat.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <span>
#include <utility>

#include <cstdio>

namespace {

// Turns print positions into 100 dpi BMP images, one for each page. A page function builds a
// Piirros from the image's corner and size, draws boxes and captions from field tables or from
// positions written in the function, and ends with tallenna, after which that Piirros can draw no
// more. Positions stay in page millimetres up to p, which alone subtracts the corner and scales,
// so one table can serve images that lie differently on the page. Page functions return whether
// their file was saved, and main stops at the first false.
constexpr double PikseliäMillille = 100.0 / 25.4;  // 100 dpi

// The placement of one image. The corner may be negative, when the image begins outside the page's
// origin, and the size fixes the pixel dimensions.
struct Sivu {
    QPointF kulma;   // the image's top left corner on the page, mm
    QSizeF koko;     // mm
};

// One page image being drawn. The painter is active from the constructor until tallenna, so the
// drawing methods may be called in any order between the two but not afterwards. Callers pass it
// by reference, because a QPainter member cannot be copied.
class Piirros {
public:
    explicit Piirros(const Sivu& sivu)
        : sivu_(sivu),
          kuva_(int(sivu.koko.width() * PikseliäMillille), int(sivu.koko.height() * PikseliäMillille), QImage::Format_RGB32)
    {
        // A new QImage holds undefined pixels, so the fill has to come before the first drawing.
        kuva_.fill(Qt::white);
        maalari_.begin(&kuva_);
        maalari_.setPen(QPen(Qt::black, 1));
    }

    // Page millimetres to image pixels. With the corner at (-4, -10), the page point (18, 52) is
    // 22 mm and 62 mm into the image, which gives about (86.6, 244.1) pixels.
    QPointF p(double x, double y) const
    {
        return {(x - sivu_.kulma.x()) * PikseliäMillille, (y - sivu_.kulma.y()) * PikseliäMillille};
    }
    // Width and height go through p as a second corner point, so a box is shifted and scaled
    // exactly like the lines and texts around it.
    QRectF laatikko(double x, double y, double leveys, double korkeus) const
    {
        return {p(x, y), p(x + leveys, y + korkeus)};
    }
    void teksti(double x, double y, double leveys, double korkeus, const QString& teksti, double pistettä,
                bool lihava = false, int tasaus = Qt::AlignLeft | Qt::AlignVCenter)
    {
        QFont fontti(QStringLiteral("Arial"));
        // A point is 0.3528 mm, so 7 points make 9.7 pixels, cut to 9. Setting the size in pixels
        // keeps the text in proportion to the boxes whatever resolution the screen or platform
        // reports. The lower limit of 6 keeps the size valid and readable.
        fontti.setPixelSize(qMax(6, int(pistettä * 0.3528 * PikseliäMillille)));
        fontti.setBold(lihava);
        maalari_.setFont(fontti);
        const QRectF alue = laatikko(x, y, leveys, korkeus);
        // The metrics are read after setFont so that they measure the font just chosen. A text
        // wider than its area ends in an ellipsis instead of running into the next box.
        maalari_.drawText(alue, tasaus, maalari_.fontMetrics().elidedText(teksti, Qt::ElideRight, int(alue.width())));
    }
    void kehys(double x, double y, double leveys, double korkeus) { maalari_.drawRect(laatikko(x, y, leveys, korkeus)); }
    void viiva(double x1, double y1, double x2, double y2) { maalari_.drawLine(p(x1, y1), p(x2, y2)); }

    // An amount box whose right edge is at x: the cents box after a divider, the code and the
    // label to its left.
    void summakenttä(double x, double y, const QString& koodi, const QString& nimi, double nimenAlku)
    {
        // The print position x is 1 mm inside the right edge. For x = 99 the frame runs from 65 to
        // 100, the divider stands at 93.5 and the code lies between 57 and 64.
        kehys(x - 34, y - 1, 35, 6);
        viiva(x - 5.5, y - 1, x - 5.5, y + 5);
        teksti(x - 42, y - 1, 7, 6, koodi, 8, true);
        // The label may use the space from nimenAlku to 1 mm before the code: with x = 99 and a
        // start of 18, that is 38 mm. An empty label draws nothing, so callers without one can
        // pass a start that leaves no width.
        teksti(nimenAlku, y - 1, x - 43 - nimenAlku, 6, nimi, 7);
    }
    // A text box with its caption above it.
    void tekstikenttä(double x, double y, double leveys, const QString& otsikko)
    {
        // Here x is the left end of the printed text, 1 mm inside the frame, unlike in
        // summakenttä. The caption takes the 3.5 mm directly above the frame, so a row of these
        // boxes needs that space free.
        kehys(x - 1, y - 1, leveys, 6);
        teksti(x - 1, y - 4.5, leveys, 3.5, otsikko, 6);
    }
    // The box of an "X" mark with its caption after it.
    void ruutu(double x, double y, const QString& otsikko, double leveys = 14)
    {
        // The box reaches from x - 1 to x + 4, and the caption begins 1 mm after it. leveys is the
        // width of the caption, not of the box.
        kehys(x - 1, y - 0.5, 5, 5);
        teksti(x + 5, y - 0.5, leveys, 5, otsikko, 7);
    }

    bool tallenna(const QString& polku)
    {
        // The painter has to let go of the image before the image is converted and saved.
        maalari_.end();
        // A palette image takes one byte a pixel instead of four. Threshold dithering picks the
        // nearest palette colour for each pixel, so the smoothed edges of letters do not turn into
        // dot patterns.
        QImage harmaa = kuva_.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
        // The format is named, so the file's extension does not decide it. The result is false
        // when the file cannot be written, for instance because the folder does not exist.
        return harmaa.save(polku, "BMP");
    }

private:
    Sivu sivu_;
    QImage kuva_;
    // Declared after the image so that it is destroyed first: a painter must not outlive the image
    // it paints on, even when a page is abandoned before tallenna.
    QPainter maalari_;
};

// The date, signature and phone boxes at the foot of both periodic return pages; only the height
// differs, 256 mm on the first page and 253 mm on the second.
void allekirjoitus(Piirros& s, double y)
{
    s.tekstikenttä(30, y, 36, QStringLiteral("Päiväys"));
    s.tekstikenttä(70, y, 86, QStringLiteral("Allekirjoitus ja nimenselvennys"));
    s.tekstikenttä(160, y, 40, QStringLiteral("Puhelinnumero"));
}

bool sivu1(const QString& polku)
{
    // 215 by 310 mm at 100 dpi gives an image of 846 by 1220 pixels, fractions dropped.
    Piirros s({{-4, -10}, {215, 310}});
    s.teksti(20, 12, 170, 10, QStringLiteral("KAUSIVEROILMOITUS"), 18, true);
    s.teksti(20, 22, 170, 6, QStringLiteral("Arvonlisävero ja työnantajasuoritukset"), 10);
    s.tekstikenttä(23, 42, 120, QStringLiteral("Verovelvollisen nimi"));
    s.tekstikenttä(150, 42, 40, QStringLiteral("Y-tunnus"));

    s.teksti(18, 52, 80, 6, QStringLiteral("ARVONLISÄVERO"), 10, true);
    s.teksti(18, 58, 50, 4, QStringLiteral("Ilmoitusjakso"), 7);
    s.ruutu(18, 66, QStringLiteral("kk"), 8);
    s.ruutu(31, 66, QStringLiteral("neljännes"), 11);
    s.ruutu(48, 66, QStringLiteral("vuosi"), 8);
    s.tekstikenttä(72, 64, 14, QStringLiteral("Kausi"));
    s.tekstikenttä(90, 64, 12, QStringLiteral("Vuosi"));
    // The rows carry their own heights because their spacing is uneven, from 8 to 12 mm. A code of
    // 0 marks a row that has an amount box but no printed code.
    const struct {
        int koodi;
        double y;
        const char* nimi;
    } alv[] = {{301, 76, "Vero kotimaan myynnistä verokannoittain"},
               {302, 84, "Vero kotimaan myynnistä"},
               {303, 93, "Vero kotimaan myynnistä"},
               {305, 101, "Vero tavaraostoista muista EU-maista"},
               {306, 110, "Vero palveluostoista muista EU-maista"},
               {318, 121, "Vero rakentamispalvelujen ostoista"},
               {307, 129, "Verokauden vähennettävä vero"},
               {0, 138, "Alarajahuojennuksen määrä"},
               {308, 150, "Maksettava vero / palautukseen oikeuttava vero (-)"},
               {309, 159, "0-verokannan alainen liikevaihto"},
               {311, 167, "Tavaroiden myynnit muihin EU-maihin"},
               {312, 175, "Palvelujen myynnit muihin EU-maihin"},
               {313, 184, "Tavaraostot muista EU-maista"},
               {314, 192, "Palveluostot muista EU-maista"},
               {319, 201, "Rakentamispalvelujen myynnit"},
               {320, 212, "Rakentamispalvelujen ostot"}};
    // The amounts of this column end at 99, so their frames stop at 100 and leave 7 mm before the
    // employer column, which starts at 107.
    for (const auto& k : alv)
        s.summakenttä(99, k.y, k.koodi ? QString::number(k.koodi) : QString(), QString::fromUtf8(k.nimi), 18);

    s.teksti(107, 52, 90, 6, QStringLiteral("TYÖNANTAJASUORITUKSET"), 10, true);
    s.teksti(107, 58, 50, 4, QStringLiteral("Ilmoitusjakso"), 7);
    s.ruutu(107, 66, QStringLiteral("kuukausi"), 12);
    s.ruutu(126, 66, QStringLiteral("neljännes"), 14);
    s.tekstikenttä(159, 64, 14, QStringLiteral("Kausi"));
    s.tekstikenttä(177, 64, 12, QStringLiteral("Vuosi"));
    const struct {
        int koodi;
        double y;
        const char* nimi;
    } ts[] = {{601, 76, "Ennakonpidätyksen alaiset palkat ja muut suoritukset"},
              {602, 84, "Toimitettu ennakonpidätys"},
              {605, 92, "Lähdeveron alaiset palkat ja muut suoritukset"},
              {606, 100, "Lähdevero palkoista ym."},
              {609, 109, "Sosiaaliturvamaksun alaiset palkat"},
              {610, 117, "Maksettava työnantajan sosiaaliturvamaksu"}};
    // With the right edge at 189 and labels from 107, each label has 39 mm before the code; a
    // longer one is shortened.
    for (const auto& k : ts)
        s.summakenttä(189, k.y, QString::number(k.koodi), QString::fromUtf8(k.nimi), 107);
    s.teksti(107, 128, 90, 4, QStringLiteral("Ei palkanmaksua: kohdekausi alku / vuosi / loppu / vuosi (054-057)"), 7);
    // The boxes start 22 mm apart and are 18 mm wide, which leaves 4 mm between them. The zero is
    // added by hand because the number 54 alone would print without it: the captions are 054 to
    // 057.
    for (int i = 0; i < 4; ++i)
        s.tekstikenttä(117 + 22 * i, 138, 18, QStringLiteral("0") + QString::number(54 + i));

    const struct {
        int koodi;
        double y;
        const char* nimi;
    } huojennus[] = {{315, 217, "Alarajahuojennukseen oikeuttava liikevaihto"},
                     {316, 226, "Alarajahuojennukseen oikeuttava vero"},
                     {317, 234, "Alarajahuojennuksen määrä"}};
    // These labels start at 118 instead of 107, clear of the left column's last rows, and so have
    // only 28 mm.
    for (const auto& k : huojennus)
        s.summakenttä(189, k.y, QString::number(k.koodi), QString::fromUtf8(k.nimi), 118);
    s.teksti(18, 224, 85, 4, QStringLiteral("Ei alv-toimintaa: kohdekausi alku / vuosi / loppu / vuosi (054-057)"), 7);
    for (int i = 0; i < 4; ++i)
        s.tekstikenttä(30 + 22 * i, 234, 18, QStringLiteral("0") + QString::number(54 + i));

    allekirjoitus(s, 256);
    return s.tallenna(polku);
}

bool sivu2(const QString& polku)
{
    Piirros s({{-1, -1}, {208, 296}});
    s.teksti(20, 12, 170, 10, QStringLiteral("KAUSIVEROILMOITUS"), 18, true);
    s.teksti(20, 22, 170, 6, QStringLiteral("Muut oma-aloitteiset verot"), 10);
    s.tekstikenttä(25, 41, 118, QStringLiteral("Verovelvollisen nimi"));
    s.tekstikenttä(150, 41, 40, QStringLiteral("Y-tunnus"));
    const struct {
        double x;
        const char* otsikko;
    } sarakkeet[] = {{30, "060 Veron tunnus"}, {49, "050 Ilmoitusjakso"}, {110, "052 Kohdekausi"},
                     {130, "053 Vuosi"}, {152, "061 Maksettava vero"}};
    for (const auto& k : sarakkeet)
        s.teksti(k.x, 128, 40, 5, QString::fromUtf8(k.otsikko), 7, true);
    for (int n = 0; n < 5; ++n) {
        // Five rows 8 mm apart, at 138, 146, 154, 162 and 170.
        const double y = 138 + 8 * n;
        s.kehys(29, y - 1, 12, 6);
        // The mark boxes sit lower than the frames: in the first row they cover 139.5 to 144.5,
        // just above the next row's frames at 145.
        s.ruutu(49, y + 2, QStringLiteral("kuukausi"), 12);
        s.ruutu(76, y + 2, QStringLiteral("neljännes"), 14);
        s.kehys(109, y - 1, 12, 6);
        s.kehys(129, y - 1, 14, 6);
        // Same shape as the box of summakenttä for x = 186, from 152 to 187 with the divider at
        // 180.5, but without a code, since the column heading carries it.
        s.kehys(152, y - 1, 35, 6);
        s.viiva(180.5, y - 1, 180.5, y + 5);
    }
    allekirjoitus(s, 253);
    return s.tallenna(polku);
}

namespace vk = zelvo::verolomakekentat;

// The box of a tax-form field at its print position, dy mm lower, named by its code.
void verolomakekenttä(Piirros& s, const vk::Kenttä& k, double dy = 0)
{
    const QString koodi = QString::fromUtf8(k.koodi);
    const double y = k.y + dy;
    // The meaning of x depends on the kind: for Summa and Luku it lies 1 mm inside the right edge,
    // for Teksti and Ruutu 1 mm inside the left. A kind without a case here would draw nothing.
    switch (k.laji) {
    case vk::Kenttälaji::Summa:
        s.summakenttä(k.x, y, koodi, QString(), k.x - 42);
        break;
    case vk::Kenttälaji::Luku:
        s.kehys(k.x - 16, y - 1, 17, 6);
        // A number box is 17 mm wide, too narrow to share with its code, so the code goes above it
        // as a caption.
        s.teksti(k.x - 16, y - 4.5, 17, 3.5, koodi, 6);
        break;
    case vk::Kenttälaji::Teksti:
        s.tekstikenttä(k.x, y, 30, koodi);
        break;
    case vk::Kenttälaji::Ruutu:
        s.ruutu(k.x, y, koodi, 8);
        break;
    }
}

// N is deduced from the table, so a table can grow without a change here, but it must be a real
// array and not a pointer.
template <size_t N>
void verolomakekentät(Piirros& s, const vk::Kenttä (&kentät)[N], double dy = 0)
{
    for (const vk::Kenttä& k : kentät)
        verolomakekenttä(s, k, dy);
}

// Where a tax-form page's image lies on the printed page, in mm.
Sivu verolomakesivu(const vk::Lomakesivu& sivu)
{
    // The page tables give a tenth of the figures used here, in centimetres: a width of 21.0
    // becomes 210 mm.
    return {{sivu.vasen * 10, sivu.ylä * 10}, {sivu.leveys * 10, sivu.korkeus * 10}};
}
void verolomakkeenNimi(Piirros& s, const vk::Lomakesivu& sivu)
{
    s.teksti(18, 8, 170, 8, QString::fromUtf8(sivu.otsikko), 14, true);
}

// A row of shareholders: its fields at the row's y.
void osakasrivi(Piirros& s, double y)
{
    namespace s1 = vk::sivu1;
    // The heights in these fields are offsets within a row. The row's own y is passed as the
    // shift, so the same fields serve every row, on form 6B and on form 72.
    for (const vk::Kenttä& k : {s1::OsakkaanNimi, s1::OsakkaanTunnus, s1::Omistusosuus})
        verolomakekenttä(s, k, y);
    verolomakekentät(s, s1::OsakkaanSummat, y);
}

bool verolomake6bSivu1(const QDir& kansio)
{
    namespace s1 = vk::sivu1;
    Piirros s(verolomakesivu(s1::Sivu));
    verolomakkeenNimi(s, s1::Sivu);
    verolomakekentät(s, s1::Kiinteät);
    verolomakekentät(s, s1::Ruudut);
    for (int r = 0; r < s1::OsakkaitaSivulla; ++r)
        osakasrivi(s, s1::OsakasriviY(r));
    // The page table supplies the file name along with the corner and size, so the three stay
    // together for each page.
    return s.tallenna(kansio.filePath(QString::fromUtf8(s1::Sivu.kuva)));
}

bool verolomake2010Sivu1(const QDir& kansio)
{
    namespace s1 = vk::sivu1;
    namespace v = vk::vuosi2010;
    Piirros s(verolomakesivu(v::Sivu1));
    verolomakkeenNimi(s, v::Sivu1);
    // The dates of the dividend decision stand elsewhere in 2010.
    for (const vk::Kenttä& k : s1::Kiinteät)
        if (QByteArray(k.koodi) != "537" && QByteArray(k.koodi) != "538")
            verolomakekenttä(s, k);
    // These take the place of the fields skipped above. Without that skip the image would show
    // date boxes at both years' positions. The comparison goes through QByteArray to compare the
    // text of the codes and not their addresses.
    for (const vk::Kenttä& k : {v::Vahvistettu, v::PäätösPvm, v::NostettavissaPvm})
        verolomakekenttä(s, k);
    verolomakekentät(s, v::Verotoimisto);
    verolomakekentät(s, s1::Ruudut);
    for (int r = 0; r < s1::OsakkaitaSivulla; ++r)
        osakasrivi(s, s1::OsakasriviY(r));
    return s.tallenna(kansio.filePath(QString::fromUtf8(v::Sivu1.kuva)));
}

// Both years share the fields and rows of this form; the page passed in decides only the title,
// the placement and the file name.
bool verolomake72(const QDir& kansio, const vk::Lomakesivu& sivu)
{
    namespace l = vk::lomake72;
    Piirros s(verolomakesivu(sivu));
    verolomakkeenNimi(s, sivu);
    verolomakekentät(s, l::Kiinteät);
    for (int r = 0; r < l::Rivejä; ++r)
        osakasrivi(s, l::RiviY(r));
    return s.tallenna(kansio.filePath(QString::fromUtf8(sivu.kuva)));
}

bool verolomake73(const QDir& kansio, const vk::lomake73::Asettelu& asettelu)
{
    namespace l = vk::lomake73;
    Piirros s(verolomakesivu(asettelu.sivu));
    verolomakkeenNimi(s, asettelu.sivu);
    verolomakekentät(s, l::Kiinteät);
    // The kinds follow the column order of SarakeX and of each row's koodit, so a change of
    // columns has to be made in all three.
    const vk::Kenttälaji lajit[l::Sarakkeita] = {vk::Kenttälaji::Luku, vk::Kenttälaji::Ruutu, vk::Kenttälaji::Summa,
                                                 vk::Kenttälaji::Summa, vk::Kenttälaji::Summa};
    // A row's empty code means that the form has no box in that column. The test reads the first
    // character, so a missing code must be an empty string and never null.
    for (const l::Rivi& rivi : asettelu.rivit)
        for (int sarake = 0; sarake < l::Sarakkeita; ++sarake)
            if (*rivi.koodit[sarake])
                verolomakekenttä(s, {rivi.koodit[sarake], l::SarakeX[sarake], rivi.y, lajit[sarake]});
    verolomakekentät(s, asettelu.summat);
    return s.tallenna(kansio.filePath(QString::fromUtf8(asettelu.sivu.kuva)));
}

bool verolomake8a(const QDir& kansio, const vk::lomake8a::Asettelu& asettelu)
{
    namespace l = vk::lomake8a;
    Piirros s(verolomakesivu(asettelu.sivu));
    verolomakkeenNimi(s, asettelu.sivu);
    verolomakekentät(s, l::Kiinteät);
    for (const l::Taulukko& taulu : l::Taulukot) {
        for (int solu = 0; solu < l::Soluja; ++solu) {
            // Every row of a column shows the same code, the table's base plus the column's
            // offset: a base of 100 and an offset of 2 would print 102. The bytes are kept in
            // koodi because the fields below are built from a pointer into them.
            const QByteArray koodi = QByteArray::number(taulu.koodipohja + l::SolunKoodi[solu]);
            const double x = asettelu.soluX[solu];
            for (int r = 0; r < taulu.rivejä; ++r)
                verolomakekenttä(s, {koodi.constData(), x, taulu.ensimmäinenY + l::Rivinkorkeus * r, l::SolunLaji[solu]});
            // The total under a column is drawn only where the table names a code for it, and it
            // takes the kind of the column's cells.
            if (*taulu.summakoodit[solu])
                verolomakekenttä(s, {taulu.summakoodit[solu], x, taulu.summaY, l::SolunLaji[solu]});
        }
    }
    verolomakekentät(s, asettelu.kokonaissummat);
    return s.tallenna(kansio.filePath(QString::fromUtf8(asettelu.sivu.kuva)));
}

// The tax forms' pages: a title and a box for each amount of the form's own field table.
using zelvo::verolomakekentat::Summakohta;

void summakentät(Piirros& s, std::span<const Summakohta> kentät)
{
    for (const Summakohta& k : kentät) {
        QString koodi = QString::fromLatin1(k.koodi);
        // Only the digits are printed: a code such as "a12b" would appear as 12. One without
        // digits leaves the box unnamed.
        koodi.remove(QRegularExpression(QStringLiteral("[^0-9]")));
        s.summakenttä(k.x, k.y, koodi, QString(), k.x - 43);
    }
}

// Takes the amount tables as spans, so tables of different lengths can be listed in one call.
// Marks and attachment boxes are optional; their empty defaults draw nothing.
bool summakenttäsivu(const QString& polku, const Sivu& sivu, const QString& otsikko,
                    std::initializer_list<std::span<const Summakohta>> taulukot,
                    std::span<const Summakohta> merkit = {},
                    std::span<const zelvo::verolomakekentat::lomake6b_s4::Liiteruutu> liitteet = {})
{
    Piirros s(sivu);
    s.teksti(20, 1, 170, 6, otsikko, 12, true);
    for (const auto& kentät : taulukot)
        summakentät(s, kentät);
    // Mark codes are printed whole, unlike the amount codes, which lose everything but their
    // digits.
    for (const Summakohta& m : merkit)
        s.ruutu(m.x, m.y, QString::fromLatin1(m.koodi), 8);
    for (const auto& l : liitteet)
        s.ruutu(l.x, l.y, QString::fromLatin1(l.koodi), 8);
    return s.tallenna(polku);
}

// Page 4 of form 6B in the year's layout.
bool verolomake6bSivu4(const QDir& kansio, const zelvo::verolomakekentat::lomake6b_s4::Asettelu& asettelu, const QString& otsikko)
{
    namespace s4 = zelvo::verolomakekentat::lomake6b_s4;
    // Most tables serve both years. The other investments, the calculated amounts, the attachment
    // boxes and the file name come from the year's layout.
    return summakenttäsivu(kansio.filePath(QString::fromLatin1(asettelu.kuva)), {{-5, 1}, {210, 300}}, otsikko,
                          {s4::Aineettomat, s4::Saamiset, s4::Vaihtoomaisuus, s4::Rahoitus1, s4::Rahoitus2,
                           asettelu.muutSijoitukset, s4::Velat, s4::Velkajako, s4::Omapääoma, s4::Erot, asettelu.lasketut},
                          s4::Merkit, asettelu.liitteet);
}

// Page 1 of form 62 in the year's layout.
bool verolomake62Sivu1(const QDir& kansio, const zelvo::verolomakekentat::lomake62::Asettelu& asettelu, const QString& otsikko)
{
    namespace l62 = zelvo::verolomakekentat::lomake62;
    Piirros s({{0, 6}, {210, 290}});
    s.teksti(20, 1, 170, 6, otsikko, 12, true);
    // The frame starts 1 mm left of the given x, so the added millimetre brings its right edge to
    // x plus the width: x = 50 and a width of 20 give 49 to 70. Inside the loop otsikko is the
    // box's caption and hides the parameter of that name.
    for (const auto& [ruutu, otsikko] : {std::pair{l62::TilikaudenAlku, "Tilikausi alkaa"}, std::pair{l62::TilikaudenLoppu, "Tilikausi päättyy"}})
        s.tekstikenttä(ruutu.x, ruutu.y, ruutu.leveys + 1, QString::fromUtf8(otsikko));
    for (const auto& lohko : asettelu.lohkot)
        summakentät(s, lohko.kentät);
    summakentät(s, asettelu.sivu1Poistot);
    return s.tallenna(kansio.filePath(QString::fromLatin1(asettelu.sivu1Kuva)));
}

// Draws the pages built from amount tables. The chain stops at the first page that cannot be
// saved; files written before it remain.
bool verolomakkeet(const QDir& kansio)
{
    namespace s23 = zelvo::verolomakekentat::lomake6b_s2ja3;
    namespace s4 = zelvo::verolomakekentat::lomake6b_s4;
    namespace l62 = zelvo::verolomakekentat::lomake62;
    // The 2010 pages 2 and 3 reuse these same field tables and take only placement, title and file
    // name from their own page entries. Page 2 of form 62 is drawn once, with no separate 2010
    // image.
    return summakenttäsivu(kansio.filePath(QStringLiteral("Verolomake2011_6b_s2.bmp")), {{-6, -2}, {210, 293}},
                          QStringLiteral("6B Tuloverolaskelma, sivu 2"),
                          {s23::Tulot1, s23::Tulot2, s23::Verovapaat, s23::Menot2, s23::Sivu2Lasketut})
           && summakenttäsivu(kansio.filePath(QStringLiteral("Verolomake2011_6b_s3.bmp")), {{-10, 1}, {209, 292}},
                             QStringLiteral("6B Tuloverolaskelma, sivu 3"), {s23::Menot3, s23::Sivu3Lasketut})
           && verolomake6bSivu4(kansio, s4::Vuosi2011, QStringLiteral("6B Varallisuuslaskelma, sivu 4"))
           && verolomake6bSivu4(kansio, s4::Vuosi2010, QStringLiteral("6B Varallisuuslaskelma, sivu 4 (2010)"))
           && summakenttäsivu(kansio.filePath(QString::fromUtf8(vk::vuosi2010::Sivu2.kuva)), verolomakesivu(vk::vuosi2010::Sivu2),
                             QString::fromUtf8(vk::vuosi2010::Sivu2.otsikko),
                             {s23::Tulot1, s23::Tulot2, s23::Verovapaat, s23::Menot2, s23::Sivu2Lasketut})
           && summakenttäsivu(kansio.filePath(QString::fromUtf8(vk::vuosi2010::Sivu3.kuva)), verolomakesivu(vk::vuosi2010::Sivu3),
                             QString::fromUtf8(vk::vuosi2010::Sivu3.otsikko), {s23::Menot3, s23::Sivu3Lasketut})
           && verolomake62Sivu1(kansio, l62::Vuosi2011, QStringLiteral("62 Poistot ja varaukset, sivu 1"))
           && verolomake62Sivu1(kansio, l62::Vuosi2010, QStringLiteral("62 Poistot ja varaukset, sivu 1 (2010)"))
           && summakenttäsivu(kansio.filePath(QString::fromLatin1(l62::Sivu2Kuva)), {{-5, -3}, {210, 295}},
                             QStringLiteral("62 Poistot ja varaukset, sivu 2"), {l62::Sivu2Poistot});
}

}  // namespace

int main(int argc, char** argv)
{
    // Fonts and text drawing need the application object, so it must exist before the first
    // Piirros. It also removes Qt's own options, such as -platform, from argc and argv, so the
    // count below sees only the folder.
    QGuiApplication sovellus(argc, argv);
    if (argc != 2) {
        std::fputs("usage: lomakekuvat_tee <folder>\n", stderr);
        return 2;
    }
    const QDir kansio(QString::fromLocal8Bit(argv[1]));
    // Existing files of the same names are overwritten. A failure skips every later page,
    // including the two forms below, which depend on valmis.
    const bool valmis = sivu1(kansio.filePath(QStringLiteral("Kausiveroilmoitus2011_s1.bmp")))
                        && sivu2(kansio.filePath(QStringLiteral("Kausiveroilmoitus2011_s2.bmp")))
                        && verolomake6bSivu1(kansio) && verolomake72(kansio, zelvo::verolomakekentat::lomake72::Sivu)
                        && verolomake2010Sivu1(kansio) && verolomake72(kansio, zelvo::verolomakekentat::vuosi2010::Lomake72)
                        && verolomake73(kansio, vk::lomake73::Vuosi2011) && verolomake8a(kansio, vk::lomake8a::Vuosi2011)
                        && verolomakkeet(kansio);
    // The 2010 forms 73 and 8A.
    const bool vuosi2010 = valmis && verolomake73(kansio, vk::lomake73::Vuosi2010) && verolomake8a(kansio, vk::lomake8a::Vuosi2010);
    // Success means that every page was saved; a failed save is reported through the exit status
    // alone.
    return vuosi2010 ? 0 : 1;
}
