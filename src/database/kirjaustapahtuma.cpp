/*
 * Joins the writes of one user action into one transaction through a single file-level pointer to
 * the outermost scope's state. Inner scopes and the free functions reach the same state through
 * that pointer, so a failure reported by a routine that holds no scope object still rolls
 * everything back. The pointer has no lock, and scopes must end in the reverse order of their
 * opening, as stack objects do.
 */
#include "database/kirjaustapahtuma.h"

#include "database/tietokanta.h"
#include "platform/jet/Database.h"

#include <vector>

namespace zelvo {

struct Kirjaustapahtuma::Tila {
    jet::Database* tietokanta = nullptr;
    bool auki = false;        // the transaction is open
    bool epäonnistui = false; // a routine failed or the begin failed
    std::vector<std::function<void()>> jono;

    // The open flag keeps a failed begin or a repeated call from asking the engine for a rollback
    // when no transaction is open.
    void peruNyt()
    {
        if (auki)
            tietokanta->rollback();
        auki = false;
        epäonnistui = true;
        jono.clear();
    }
};

namespace {

// The outermost active scope's state; null when no scope is active.
Kirjaustapahtuma::Tila* aktiivinen = nullptr;

}  // namespace

Kirjaustapahtuma::Kirjaustapahtuma() : Kirjaustapahtuma(Tietokanta.get()) {}

Kirjaustapahtuma::Kirjaustapahtuma(jet::Database& tietokanta) : Kirjaustapahtuma(&tietokanta) {}

Kirjaustapahtuma::Kirjaustapahtuma(jet::Database* tietokanta)
{
    if (aktiivinen) {
        tila_ = aktiivinen;
        return;
    }
    uloin_ = true;
    tila_ = new Tila;
    tila_->tietokanta = tietokanta;
    // A null database counts as a failed begin: the scope then refuses writes from the start and
    // vahvista() returns false.
    tila_->auki = tietokanta && tietokanta->beginTrans();
    tila_->epäonnistui = !tila_->auki;
    aktiivinen = tila_;
}

Kirjaustapahtuma::~Kirjaustapahtuma()
{
    if (!valmis_)
        peru();
    if (uloin_) {
        aktiivinen = nullptr;
        delete tila_;
    }
}

bool Kirjaustapahtuma::kunnossa() const
{
    return !tila_->epäonnistui;
}

bool Kirjaustapahtuma::tarkista(bool onnistui)
{
    if (!onnistui && !tila_->epäonnistui)
        tila_->peruNyt();
    return kunnossa();
}

bool Kirjaustapahtuma::vahvista()
{
    valmis_ = true;
    if (!uloin_ || tila_->epäonnistui)
        return kunnossa();
    if (!tila_->tietokanta->commitTrans()) {
        tila_->peruNyt();
        return false;
    }
    tila_->auki = false;
    // The notices go out after the scope is no longer active, so that they run at once.
    std::vector<std::function<void()>> jono = std::move(tila_->jono);
    // A notice that opens a scope of its own now begins a new transaction instead of joining this
    // finished one.
    aktiivinen = nullptr;
    for (auto& toiminto : jono)
        toiminto();
    return true;
}

void Kirjaustapahtuma::peru()
{
    valmis_ = true;
    tila_->peruNyt();
}

bool KirjoitusEstetty()
{
    return aktiivinen && aktiivinen->epäonnistui;
}

void KirjoitusEpäonnistui()
{
    if (aktiivinen && !aktiivinen->epäonnistui)
        aktiivinen->peruNyt();
}

void TapahtumanJälkeen(std::function<void()> toiminto)
{
    if (!aktiivinen) {
        toiminto();
        return;
    }
    if (!aktiivinen->epäonnistui)
        aktiivinen->jono.push_back(std::move(toiminto));
}

}  // namespace zelvo
