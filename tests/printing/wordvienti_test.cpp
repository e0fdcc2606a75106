// The word-processor copy of a recordset, read back from the .rtf it writes: the page set-up, the
// columns and tab stops, the record lines, the column limits and the hand-over.

#include "Vientiaineisto.h"

#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/rtf/RtfReader.h"
#include "printing/wordvienti.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>

namespace zelvo::test {

namespace {

class Wordvienti : public Vientiaineisto {
protected:
    // The copy's file as RTF, and its paragraphs' texts.
    QString siirrä(const QString& sql)
    {
        auto tietue = kysely(sql);
        SiirräWordiin(*tietue, QString());
        if (ui.openedDocuments.isEmpty())
            return QString();
        QFile f(ui.openedDocuments.last());
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
    static QStringList kappaleet(const QString& rtf)
    {
        QTextDocument dokumentti;
        rtf::setRichText(dokumentti, rtf);
        QStringList tekstit;
        for (QTextBlock b = dokumentti.begin(); b.isValid(); b = b.next())
            tekstit << b.text();
        return tekstit;
    }
    // The tab stops of the first paragraph format: "L" or "R" and the position in twips.
    static QStringList sarkaimet(const QString& rtf)
    {
        const qsizetype alku = rtf.indexOf(QStringLiteral("\\pard"));
        const QString muoto = rtf.mid(alku, rtf.indexOf(QLatin1Char(' '), alku) - alku);
        QStringList tulos;
        const QRegularExpression sarkain(QStringLiteral("(\\\\tqr)?\\\\tx(\\d+)"));
        for (auto it = sarkain.globalMatch(muoto); it.hasNext();) {
            const auto osuma = it.next();
            tulos << (osuma.captured(1).isEmpty() ? QStringLiteral("L") : QStringLiteral("R")) + osuma.captured(2);
        }
        return tulos;
    }
};

TEST_F(Wordvienti, TextCurrencyAndDateColumnsWithTheirTabStops)
{
    ASSERT_TRUE(yritys->kanta().execute(QStringLiteral("UPDATE Myynnit SET Asiakas = 'Oja {\\} Ky' WHERE Yksilöinti = 3")));
    const QString rtf = siirrä(QStringLiteral("select Yksilöinti, Asiakas, Vienti_euro, Pvm from Myynnit order by Yksilöinti"));
    ASSERT_FALSE(rtf.isEmpty());
    EXPECT_TRUE(ui.openedDocuments.last().endsWith(QStringLiteral(".rtf")));
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\paperw16838\\paperh11906\\margl1440\\landscape")));
    // Columns of 3.0, 0.8 and 0.8 cm: left at 3.0, right at 3.8, left at 4.0, right at 4.8 cm.
    EXPECT_EQ(sarkaimet(rtf), (QStringList{"L1701", "R2155", "L2268", "R2722"}));
    EXPECT_TRUE(rtf.contains(QStringLiteral("Arial")));
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\fs18")));

    const QStringList tekstit = kappaleet(rtf);
    ASSERT_EQ(tekstit.size(), 6);  // two empty title lines, the heading, three records
    EXPECT_EQ(tekstit[0], QString());
    EXPECT_EQ(tekstit[1], QString());
    EXPECT_EQ(tekstit[2], QStringLiteral("Asiakas\tVienti_euro\t\tPvm\t"));
    // A TAB inside a value is a blank: the amount and the date stay under their headings.
    EXPECT_EQ(tekstit[3], QStringLiteral("Mäki Oy\t\t100,00\t\t15.3.2011"));
    EXPECT_EQ(tekstit[4], QStringLiteral("Harju\t\t1 234,50\t\t1.12.2011"));
    EXPECT_EQ(tekstit[5], QStringLiteral("Oja {\\} Ky\t\t-5,00\t\t"));  // an empty date keeps its TABs
}

TEST_F(Wordvienti, AtMostSevenColumnsAndNothingPastPositionTwenty)
{
    QStringList kymmenen;
    for (int k = 0; k < 10; ++k)
        kymmenen << QStringLiteral("Asiakas as T%1").arg(k);
    const QStringList tekstit = kappaleet(siirrä(QStringLiteral("select ") + kymmenen.join(QStringLiteral(", ")) +
                                                 QStringLiteral(" from Myynnit order by Yksilöinti")));
    ASSERT_GE(tekstit.size(), 4);
    // The headings are the source field names; the seventh takes the TAB of a column that follows.
    EXPECT_EQ(tekstit[2], QStringList(7, QStringLiteral("Asiakas")).join(QLatin1Char('\t')) + QLatin1Char('\t'));
    EXPECT_EQ(tekstit[4], QStringLiteral("Harju\tHarju\tHarju\tHarju\tHarju\tHarju\tHarju"));

    QStringList piilossa;
    for (int k = 0; k < 20; ++k)
        piilossa << QStringLiteral("Yksilöinti as Yksilöinti%1").arg(k);
    piilossa << QStringLiteral("Asiakas") << QStringLiteral("Osuus");
    const QStringList kaukana = kappaleet(siirrä(QStringLiteral("select ") + piilossa.join(QStringLiteral(", ")) +
                                                 QStringLiteral(" from Myynnit order by Yksilöinti")));
    ASSERT_GE(kaukana.size(), 4);
    EXPECT_EQ(kaukana[2], QStringLiteral("Asiakas"));
    EXPECT_EQ(kaukana[4], QStringLiteral("Harju"));
}

TEST_F(Wordvienti, AnEmptyRecordsetOpensNothingAndNoWordProcessorIsAnError)
{
    EXPECT_TRUE(siirrä(QStringLiteral("select Asiakas from Myynnit where Yksilöinti = 0")).isEmpty());
    EXPECT_EQ(ui.lastText(), QStringLiteral("Ei siirrettäviä tietoja"));

    ui.programsStart = false;
    siirrä(QStringLiteral("select Asiakas from Myynnit"));
    EXPECT_TRUE(ui.lastText().contains(QStringLiteral("Virhe tietojen siirrossa Wordiin"))) << ui.lastText().toStdString();
}

}  // namespace

}  // namespace zelvo::test
