#pragma once
// The database of a benchmark's baseline, as a careful hand-written program would keep the same
// rows: a file of its own on a plain SQLite connection (no function or collation of the program's),
// holding every table of the company file with the same columns, declared types and rows, and text
// compared by SQLite's built-in collation. By default it keeps the indexes such a program keeps for
// its lookups: the accounts by number, the vouchers and their entries by kind and number, the
// entries by account and date, by voucher and by date.

#include <sqlite3.h>

namespace zelvo::bench {

struct GeneratedCompany;

struct PlainCopyOptions {
    // Money columns as whole cents in INTEGER columns instead of the company file's 4-decimal
    // numbers, as a program of its own would keep them.
    bool moneyAsCents = false;
    // Each table's indexes exactly as the company file has them (the same columns in the same order
    // and direction) and its autonumber kept as the file keeps it (AUTOINCREMENT), in place of the
    // lookup indexes: writes then keep up as much as the engine's, for comparing their cost.
    bool indexesLikeTheFile = false;
};

class PlainCopy {
public:
    // Copies the tables of the company's file, as it stands on disk, into "Plain.db" beside it. On
    // a failure a message is printed and handle() is null.
    explicit PlainCopy(const GeneratedCompany& company, const PlainCopyOptions& options = {});
    ~PlainCopy();
    PlainCopy(const PlainCopy&) = delete;
    PlainCopy& operator=(const PlainCopy&) = delete;

    sqlite3* handle() const { return h_; }
    explicit operator bool() const { return h_ != nullptr; }

private:
    sqlite3* h_ = nullptr;
};

}  // namespace zelvo::bench
