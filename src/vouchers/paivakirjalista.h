#pragma once
// The journal list of the entry window: every entry with a voucher number above 0, joined with its
// account's name, in voucher-type, voucher-number and entry-key order. The statement follows the
// company's switches. The list never reads the whole journal: it holds a window of rows read by
// their sort key, grows at either end as the user scrolls there, and is placed on a voucher by a
// keyed look-up of the voucher's last entry.

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>
#include <QVariantList>
#include <optional>

namespace zelvo {

// The company switches that shape the entry window; read from the parameter record.
struct Kirjauskytkimet {
    bool tositelajit = false;
    bool mk = false;
    bool euro = false;
    bool kustannuspaikat = false;
    bool laskentakohteet = false;
    bool projektit = false;
    bool saldoreskontra = false;
    bool täsmäytys = false;
    bool tarkastus = false;
    bool määrä = false;

    static Kirjauskytkimet Lue();
};

// The select list of the journal list, as the statement names the fields.
QString PäiväkirjaSelausKentät(const Kirjauskytkimet& kytkimet);
// The statement of the whole list.
QString PäiväkirjaSelausSql(const Kirjauskytkimet& kytkimet);

class Päiväkirjalista final : public QAbstractTableModel {
public:
    // Rows read at a time at either end: a screenful of the list and more.
    static constexpr int Lohko = 40;

    explicit Päiväkirjalista(QObject* parent = nullptr);

    // Reads the first rows of the list by the switches; false when the list is empty.
    bool haeAlusta(const Kirjauskytkimet& kytkimet);
    // Reads the rows of the list by the switches around the last entry of the voucher, and gives
    // the row of that entry; when the voucher has no listed entry, reads the first rows as
    // haeAlusta does and gives nothing.
    std::optional<int> haeTositteenKohdalta(const Kirjauskytkimet& kytkimet, qint64 tositteenYksilöinti);
    // Reads the rows before the window's first row; false when there are none.
    bool haeAlkuun();
    // Whether rows before the window's first row may exist.
    bool alussaLisää() const { return alussaLisää_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    // The column of a field (any case), -1 when not listed; the field name of a column.
    int sarake(const QString& kenttä) const;
    QString kenttä(int sarake) const { return kentät_.value(sarake); }
    QVariant arvo(int rivi, int sarake) const;
    QString teksti(int rivi, int sarake) const;
    // The row holding the entry, -1 when it is not in the window.
    int rivi(qint64 yksilöinti) const;
    // Negative amounts in red in the amount columns.
    void setPunaiset(bool punaiset);

private:
    // The rows read around a voucher's last entry, and that entry's row among them.
    struct Ikkuna {
        QList<QVariantList> rivit;
        bool alussaLisää = false;
        bool lopussaLisää = false;
        int rivi = 0;
    };
    void kentätAseta(const Kirjauskytkimet& kytkimet);
    void rivitAlusta();
    std::optional<Ikkuna> tositteenIkkuna(qint64 tositteenYksilöinti) const;
    // The key values of the row (type when listed, number, entry).
    QVariantList avain(const QVariantList& rivi) const;
    // Up to `määrä` rows after (or before) the key, in list order (before: nearest first).
    QList<QVariantList> hae(const QVariantList& avain, bool jälkeen, int määrä) const;
    // The rows of the list that meet the condition too; `numeroRajattu` when the condition puts the
    // voucher number above a listed one, and so above 0.
    QList<QVariantList> suorita(const QString& ehto, const QVariantList& arvot, bool jälkeen, int määrä,
                                bool numeroRajattu = false) const;

    Kirjauskytkimet kytkimet_;
    QStringList kentät_;
    QList<QVariantList> rivit_;
    bool alussaLisää_ = false;
    bool lopussaLisää_ = false;
    bool punaiset_ = false;
    int mkSarake_ = -1;
    int euroSarake_ = -1;
    int yksilöintiSarake_ = -1;
};

}  // namespace zelvo
