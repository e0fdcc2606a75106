/*
 * Writes vouchers through four statements that are prepared on construction, bound, run and reset
 * by each save(), and finalized on destruction. The key of the new header row links the entries to
 * it, so the header goes in first. The connection is borrowed: it must already hold the tables
 * when the object is made and must stay open until the object is gone.
 */
#pragma once
// The writes of one voucher's save as a careful plain program makes them, for the baselines of the
// voucher benchmarks: the header, an entry and its account's year balance for each row, and the
// counters, in one transaction of its own, with the statements prepared once.

#include "vouchers/tositetila.h"

#include <QByteArray>
#include <QList>
#include <sqlite3.h>

#include <cstdio>

namespace zelvo::bench {

class PlainVoucherSave {
public:
    explicit PlainVoucherSave(sqlite3* h) : h_(h)
    {
        // The key is the largest one so far plus 1, or 1 in an empty table. save() reads it back
        // as the last rowid, which relies on this column being the table's INTEGER PRIMARY KEY.
        header_ = prepare("INSERT INTO \"Tosite\" (\"Tositelaji\",\"Tositenumero\",\"Pvm\",\"Tositeselitys\",\"Tositeselitys_rtf\","
                          "\"Tositekuva\",\"Aika_sek\",\"Luontipvm\",\"Yksilöinti\") "
                          "VALUES ('M',?,40617,'','','',1,40617.5,(SELECT ifnull(max(\"Yksilöinti\"),0)+1 FROM \"Tosite\"))");
        // The placeholders are, in order, number, account, the two amounts, VAT code and voucher
        // key; moving a column here means renumbering the binds in save().
        entry_ = prepare("INSERT INTO \"Vienti\" (\"Tositelaji\",\"Tositenumero\",\"Pvm\",\"Tilinro\",\"Vienti_mk\",\"Vienti_euro\","
                         "\"Vientiselitys\",\"Vientiselitys_rtf\",\"Kustannuspaikka\",\"Laskentakohde\",\"Projekti\",\"Työkohde\","
                         "\"Työlaji\",\"Saldoreskontratyyppi\",\"Saldoreskontratila\",\"Saldoreskontra_asnro\",\"Täsmäytetty\","
                         "\"Tarkastettava\",\"Määrä\",\"Saldoreskontratos_yksilöinti\",\"Alv_prosentti\",\"Alv_koodi\","
                         "\"Tositteen_yksilöinti\",\"Viennin_tyyppi\",\"Luontipvm\",\"Yksilöinti\") "
                         "VALUES ('M',?,40617,?,?,?,'','','','','','','',0,0,'',0,0,0,0,24,?,?,0,40617.5,"
                         "(SELECT ifnull(max(\"Yksilöinti\"),0)+1 FROM \"Vienti\"))");
        // Rounding stops binary fractions from piling up: 0.1 + 0.2 is stored as 0.3, not
        // 0.30000000000000004. An account that is not in the table changes no row and raises no
        // error.
        balance_ = prepare("UPDATE \"Tilit\" SET \"Vuosisaldo_mk\"=round(\"Vuosisaldo_mk\"+?,2),"
                           "\"Vuosisaldo_euro\"=round(\"Vuosisaldo_euro\"+?,2),\"Muutospvm\"=40617.5 WHERE \"Tilinro\"=?");
        counters_ = prepare("UPDATE \"Parametrit\" SET \"Viimeinen_tositenro\"=?,\"Viimeinen_kirjauspvm\"=40617,"
                            "\"Muutospvm\"=40617.5");
    }
    ~PlainVoucherSave()
    {
        for (sqlite3_stmt* st : {header_, entry_, balance_, counters_})
            sqlite3_finalize(st);
    }
    // A copy would finalize the same statements a second time.
    PlainVoucherSave(const PlainVoucherSave&) = delete;
    PlainVoucherSave& operator=(const PlainVoucherSave&) = delete;

    void save(const QList<Vientirivi>& rows, double number)
    {
        // SQLite does not nest BEGIN, so the caller must have no transaction open on this
        // connection.
        exec("BEGIN");
        sqlite3_bind_double(header_, 1, number);
        step(header_);
        // Read before the loop, since each entry inserted there replaces the last rowid.
        const sqlite3_int64 key = sqlite3_last_insert_rowid(h_);
        for (const Vientirivi& row : rows) {
            const QByteArray account = row.tilinro.toUtf8();
            sqlite3_bind_double(entry_, 1, number);
            sqlite3_bind_text(entry_, 2, account.constData(), int(account.size()), SQLITE_TRANSIENT);
            sqlite3_bind_double(entry_, 3, row.mk.toDouble());
            sqlite3_bind_double(entry_, 4, row.euro.toDouble());
            sqlite3_bind_int(entry_, 5, row.alvKoodi);
            sqlite3_bind_int64(entry_, 6, key);
            step(entry_);
            sqlite3_bind_double(balance_, 1, row.mk.toDouble());
            sqlite3_bind_double(balance_, 2, row.euro.toDouble());
            sqlite3_bind_text(balance_, 3, account.constData(), int(account.size()), SQLITE_TRANSIENT);
            step(balance_);
        }
        // The counter is set to this number even when the stored one is higher.
        sqlite3_bind_double(counters_, 1, number);
        step(counters_);
        exec("COMMIT");
    }

private:
    void exec(const char* sql)
    {
        if (sqlite3_exec(h_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(h_));
    }
    sqlite3_stmt* prepare(const char* sql)
    {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(h_, sql, -1, &st, nullptr) != SQLITE_OK)
            std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(h_));
        return st;
    }
    void step(sqlite3_stmt* st)
    {
        // None of the four statements returns rows, so SQLITE_DONE is the one successful result.
        if (sqlite3_step(st) != SQLITE_DONE)
            std::fprintf(stderr, "%s\n", sqlite3_errmsg(h_));
        // Without the reset, the next sqlite3_bind call on this statement would be refused.
        sqlite3_reset(st);
    }

    sqlite3* h_;
    sqlite3_stmt* header_ = nullptr;
    sqlite3_stmt* entry_ = nullptr;
    sqlite3_stmt* balance_ = nullptr;
    sqlite3_stmt* counters_ = nullptr;
};

}  // namespace zelvo::bench
