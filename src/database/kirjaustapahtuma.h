#pragma once
// One user action that writes the books runs in one transaction: a Kirjaustapahtuma on the stack.
//
//     Kirjaustapahtuma tapahtuma;          // begins a transaction on the company database
//     TauluEditoi(TilitNro);               // record routines report a failure to the scope
//     tapahtuma.tarkista(muuTallennus());  // other routines: their truth value
//     if (!tapahtuma.vahvista()) ...       // commits; false when anything failed
//
// Rules:
// - The first failing routine rolls the whole transaction back at once. From then on the record
//   routines (TauluLisää, TauluEditoi, TauluTalleta, TauluPoista) refuse to write and return
//   false, so nothing written after the failure can reach the file outside the transaction.
// - Change notices ("TableUpdate" to the request dispatcher) and browse-window refreshes issued
//   inside the scope are queued (TapahtumanJälkeen) and go out after the commit, in order; a
//   rollback drops them.
// - A scope left without vahvista() (an early return, an exception) rolls back.
// - A scope opened while another is active joins it: its failure fails the outer one, its
//   vahvista() only reports whether all is well so far; the outermost scope commits.

#include <functional>

namespace zelvo {

namespace jet {
class Database;
}

class Kirjaustapahtuma {
public:
    // Begins on the open company database (Tietokanta), or on the given one.
    Kirjaustapahtuma();
    explicit Kirjaustapahtuma(jet::Database& tietokanta);
    ~Kirjaustapahtuma();
    Kirjaustapahtuma(const Kirjaustapahtuma&) = delete;
    Kirjaustapahtuma& operator=(const Kirjaustapahtuma&) = delete;

    // True while the transaction is open and nothing has failed.
    bool kunnossa() const;
    // Records a routine's result: false rolls back (once). Returns kunnossa().
    bool tarkista(bool onnistui);
    // Commits and sends the queued notices. False, with nothing written, when the transaction
    // could not begin, a routine failed or the commit failed.
    bool vahvista();
    // Rolls back now and drops the queued notices.
    void peru();

    struct Tila;

private:
    Tila* tila_ = nullptr;    // the outermost scope's state, shared by joined scopes
    explicit Kirjaustapahtuma(jet::Database* tietokanta);

    bool uloin_ = false;      // this scope began the transaction
    bool valmis_ = false;     // vahvista() or peru() has run
};

// True while a scope is active and has failed: writes must not run.
bool KirjoitusEstetty();
// Reports a failed write of a record routine to the active scope, if any.
void KirjoitusEpäonnistui();
// Runs the action now, or, inside an active scope, after its commit (dropped on rollback).
void TapahtumanJälkeen(std::function<void()> toiminto);

}  // namespace zelvo
