#include "platform/jet/sql/SqlParser.h"

#include "platform/jet/sql/JetDates.h"
#include "platform/jet/sql/SqlLexer.h"

namespace zelvo::jet::sql {

namespace {

// Words that end an expression or a name list and so never read as an alias.
const QStringList ReservedWords = {
    QStringLiteral("SELECT"), QStringLiteral("FROM"), QStringLiteral("WHERE"), QStringLiteral("GROUP"),
    QStringLiteral("ORDER"), QStringLiteral("HAVING"), QStringLiteral("UNION"), QStringLiteral("INTO"),
    QStringLiteral("ON"), QStringLiteral("INNER"), QStringLiteral("LEFT"), QStringLiteral("RIGHT"),
    QStringLiteral("JOIN"), QStringLiteral("AS"), QStringLiteral("AND"), QStringLiteral("OR"),
    QStringLiteral("NOT"), QStringLiteral("SET"), QStringLiteral("VALUES"), QStringLiteral("PIVOT"),
    QStringLiteral("BY"), QStringLiteral("LIKE"), QStringLiteral("IN"), QStringLiteral("IS"),
    QStringLiteral("BETWEEN"), QStringLiteral("WITH"), QStringLiteral("OUTER"), QStringLiteral("MOD"),
};

// Nesting deeper than this is refused: no text of the program or of a user comes near it, and the
// parser and the emitter descend once per level. Flat chains (a Or b Or c …) are loops, not levels.
constexpr int MaxNesting = 200;

class Parser {
public:
    explicit Parser(const QString& sql) : sql_(sql), tokens_(tokenize(sql)) {}

    ParsedStatement statement()
    {
        ParsedStatement st;
        if (isWord("SELECT")) {
            st.kind = ParsedStatement::Kind::Select;
            st.select = compoundSelect();
        } else if (acceptWord("TRANSFORM")) {
            st.kind = ParsedStatement::Kind::Crosstab;
            crosstab(st);
        } else if (acceptWord("INSERT")) {
            insert(st);
        } else if (acceptWord("UPDATE")) {
            update(st);
        } else if (acceptWord("DELETE")) {
            remove(st);
        } else if (acceptWord("CREATE")) {
            create(st);
        } else if (acceptWord("DROP")) {
            drop(st);
        } else if (acceptWord("ALTER")) {
            alter(st);
        } else {
            throw SqlError{3129, QStringLiteral("Invalid SQL statement; expected 'DELETE', 'INSERT', "
                                                "'PROCEDURE', 'SELECT', or 'UPDATE'.")};
        }
        acceptSymbol(";");
        if (peek().kind != TokenKind::End)
            throw SqlError{3142, QStringLiteral("Characters found after end of SQL statement.")};
        return st;
    }

private:
    // One level of nesting while it lives; the level beyond MaxNesting is a syntax error.
    class Nesting {
    public:
        explicit Nesting(Parser& parser) : parser_(parser)
        {
            if (parser_.depth_ == MaxNesting)
                throw parser_.syntaxError(3075);
            ++parser_.depth_;
        }
        ~Nesting() { --parser_.depth_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        Parser& parser_;
    };

    // ---- tokens ----
    const Token& peek(int ahead = 0) const
    {
        const qsizetype at = std::min<qsizetype>(pos_ + ahead, tokens_.size() - 1);
        return tokens_[at];
    }
    Token take() { return tokens_[pos_ < tokens_.size() - 1 ? pos_++ : pos_]; }

    bool isWord(const char* word, int ahead = 0) const
    {
        const Token& t = peek(ahead);
        return t.kind == TokenKind::Name && t.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }
    bool acceptWord(const char* word)
    {
        if (!isWord(word))
            return false;
        ++pos_;
        return true;
    }
    bool isSymbol(const char* symbol, int ahead = 0) const
    {
        const Token& t = peek(ahead);
        return t.kind == TokenKind::Symbol && t.text == QLatin1String(symbol);
    }
    bool acceptSymbol(const char* symbol)
    {
        if (!isSymbol(symbol))
            return false;
        ++pos_;
        return true;
    }

    SqlError syntaxError(int number) const
    {
        const QString rest = sql_.mid(peek().position).trimmed();
        switch (number) {
        case 3131: return SqlError{3131, QStringLiteral("Syntax error in FROM clause.")};
        case 3138: return SqlError{3138, QStringLiteral("Syntax error in ORDER BY clause.")};
        case 3144: return SqlError{3144, QStringLiteral("Syntax error in UPDATE statement.")};
        case 3134: return SqlError{3134, QStringLiteral("Syntax error in INSERT INTO statement.")};
        case 3290: return SqlError{3290, QStringLiteral("Syntax error in CREATE TABLE statement.")};
        case 3292: return SqlError{3292, QStringLiteral("Syntax error in field definition.")};
        case 3293: return SqlError{3293, QStringLiteral("Syntax error in ALTER TABLE statement.")};
        case 3295: return SqlError{3295, QStringLiteral("Syntax error in DROP TABLE or DROP INDEX.")};
        case 3141:
            return SqlError{3141, QStringLiteral("The SELECT statement includes a reserved word or an "
                                                 "argument name that is misspelled or missing, or the "
                                                 "punctuation is incorrect.")};
        default:
            return SqlError{3075, QStringLiteral("Syntax error (missing operator) in query expression '%1'.")
                                      .arg(rest.left(60))};
        }
    }

    void expectSymbol(const char* symbol, int errorNumber)
    {
        if (!acceptSymbol(symbol))
            throw syntaxError(errorNumber);
    }
    void expectWord(const char* word, int errorNumber)
    {
        if (!acceptWord(word))
            throw syntaxError(errorNumber);
    }

    bool isNameToken(bool allowReserved = false) const
    {
        const Token& t = peek();
        if (t.kind == TokenKind::QuotedName)
            return true;
        if (t.kind != TokenKind::Name)
            return false;
        return allowReserved || !ReservedWords.contains(t.text.toUpper());
    }
    QString name(int errorNumber)
    {
        if (!isNameToken())
            throw syntaxError(errorNumber);
        return take().text;
    }

    // ---- SELECT ----
    std::shared_ptr<Select> compoundSelect()
    {
        const Nesting level(*this);
        std::shared_ptr<Select> first = simpleSelect();
        std::shared_ptr<Select> last = first;
        while (acceptWord("UNION")) {
            const bool all = acceptWord("ALL");
            auto member = simpleSelect();
            // Only the last member's ORDER BY orders the union; a member's own one still picks its TOP rows.
            if (last->top > 0)
                last->topOrder = std::move(last->orderBy);
            last->orderBy.clear();
            first->unions.push_back({all, member});
            last = member;
        }
        if (last != first) {
            first->orderBy = std::move(last->orderBy);
            last->orderBy.clear();
        }
        return first;
    }

    std::shared_ptr<Select> simpleSelect()
    {
        auto s = std::make_shared<Select>();
        expectWord("SELECT", 3141);
        for (;;) {
            if (acceptWord("DISTINCT")) {
                s->distinct = true;
            } else if (acceptWord("DISTINCTROW")) {
                s->distinctRow = true;
            } else if (acceptWord("ALL")) {
            } else if (acceptWord("TOP")) {
                if (peek().kind != TokenKind::Number)
                    throw syntaxError(3141);
                s->top = take().text.toLongLong();
                if (isWord("PERCENT"))
                    throw SqlError{3141, QStringLiteral("TOP … PERCENT is not supported.")};
            } else {
                break;
            }
        }
        do {
            SelectItem item;
            item.expr = expression();
            if (acceptWord("AS"))
                item.alias = name(3141);
            s->items.push_back(std::move(item));
        } while (acceptSymbol(","));
        if (acceptWord("INTO"))
            s->into = name(3141);
        if (acceptWord("FROM"))
            s->from = fromList();
        if (acceptWord("WHERE"))
            s->where = expression();
        if (acceptWord("GROUP")) {
            expectWord("BY", 3141);
            do
                s->groupBy.push_back(expression());
            while (acceptSymbol(","));
        }
        if (acceptWord("HAVING"))
            s->having = expression();
        if (acceptWord("ORDER")) {
            expectWord("BY", 3138);
            do {
                OrderItem item;
                item.expr = expression();
                if (acceptWord("DESC"))
                    item.descending = true;
                else
                    acceptWord("ASC");
                s->orderBy.push_back(std::move(item));
            } while (acceptSymbol(","));
            if (isWord("HAVING"))  // Jet takes HAVING only before ORDER BY
                throw syntaxError(3138);
        }
        if (!isWord("UNION") && !isSymbol(")") && !isSymbol(";") && peek().kind != TokenKind::End
            && !isWord("PIVOT"))
            throw syntaxError(3141);
        return s;
    }

    std::vector<std::unique_ptr<TableRef>> fromList()
    {
        std::vector<std::unique_ptr<TableRef>> list;
        do
            list.push_back(joinedTable());
        while (acceptSymbol(","));
        return list;
    }

    std::unique_ptr<TableRef> joinedTable()
    {
        const Nesting level(*this);
        auto left = tablePrimary();
        for (;;) {
            QString type;
            if (acceptWord("INNER"))
                type = QStringLiteral("INNER");
            else if (acceptWord("LEFT"))
                type = QStringLiteral("LEFT");
            else if (acceptWord("RIGHT"))
                type = QStringLiteral("RIGHT");
            else
                return left;
            acceptWord("OUTER");
            expectWord("JOIN", 3131);
            auto join = std::make_unique<TableRef>();
            join->kind = TableRef::Kind::Join;
            join->joinType = type;
            join->left = std::move(left);
            join->right = tablePrimary();
            expectWord("ON", 3131);
            join->on = expression();
            left = std::move(join);
        }
    }

    std::unique_ptr<TableRef> tablePrimary()
    {
        auto ref = std::make_unique<TableRef>();
        if (acceptSymbol("(")) {
            if (isWord("SELECT")) {
                ref->kind = TableRef::Kind::Derived;
                ref->select = compoundSelect();
                expectSymbol(")", 3131);
            } else {
                ref = joinedTable();
                expectSymbol(")", 3131);
                return ref;
            }
        } else {
            ref->name = name(3131);
        }
        if (acceptWord("AS"))
            ref->alias = name(3131);
        else if (isNameToken())
            ref->alias = take().text;
        return ref;
    }

    // ---- expressions, loosest first: Or, And, Not, comparison, &, + -, Mod, \, * /, unary, ^ ----
    ExprPtr expression()
    {
        const Nesting level(*this);
        return orExpr();
    }

    ExprPtr binary(const QString& op, ExprPtr a, ExprPtr b, int position)
    {
        auto e = std::make_unique<Expr>();
        e->kind = Expr::Kind::Binary;
        e->op = op;
        e->position = position;
        e->args.push_back(std::move(a));
        e->args.push_back(std::move(b));
        return e;
    }

    ExprPtr orExpr()
    {
        ExprPtr e = andExpr();
        while (isWord("OR")) {
            const int at = take().position;
            e = binary(QStringLiteral("OR"), std::move(e), andExpr(), at);
        }
        return e;
    }

    ExprPtr andExpr()
    {
        ExprPtr e = notExpr();
        while (isWord("AND")) {
            const int at = take().position;
            e = binary(QStringLiteral("AND"), std::move(e), notExpr(), at);
        }
        return e;
    }

    ExprPtr notExpr()
    {
        if (isWord("NOT")) {
            const Nesting level(*this);
            auto e = std::make_unique<Expr>();
            e->kind = Expr::Kind::Unary;
            e->op = QStringLiteral("NOT");
            e->position = take().position;
            e->args.push_back(notExpr());
            return e;
        }
        return comparison();
    }

    ExprPtr comparison()
    {
        ExprPtr e = concatenation();
        for (;;) {
            const Token& t = peek();
            if (t.kind == TokenKind::Symbol
                && (t.text == u"=" || t.text == u"<>" || t.text == u"<" || t.text == u">" || t.text == u"<="
                    || t.text == u">=")) {
                const Token op = take();
                // x > ANY (SELECT …), x >= ALL (SELECT …); SOME is ANY.
                if ((isWord("ANY") || isWord("SOME") || isWord("ALL")) && peek(1).kind == TokenKind::Symbol
                    && peek(1).text == u"(" && isWord("SELECT", 2)) {
                    auto quantified = std::make_unique<Expr>();
                    quantified->kind = Expr::Kind::Quantified;
                    quantified->text = isWord("ALL") ? QStringLiteral("ALL") : QStringLiteral("ANY");
                    quantified->op = op.text;
                    quantified->position = op.position;
                    pos_ += 2;
                    quantified->select = compoundSelect();
                    expectSymbol(")", 3075);
                    quantified->args.push_back(std::move(e));
                    e = std::move(quantified);
                    continue;
                }
                e = binary(op.text, std::move(e), concatenation(), op.position);
                continue;
            }
            const bool negated = isWord("NOT") && (isWord("LIKE", 1) || isWord("IN", 1) || isWord("BETWEEN", 1));
            if (negated)
                ++pos_;
            if (isWord("LIKE")) {
                auto like = std::make_unique<Expr>();
                like->kind = Expr::Kind::Like;
                like->position = take().position;
                like->negated = negated;
                like->args.push_back(std::move(e));
                like->args.push_back(concatenation());
                e = std::move(like);
            } else if (isWord("BETWEEN")) {
                auto between = std::make_unique<Expr>();
                between->kind = Expr::Kind::Between;
                between->position = take().position;
                between->negated = negated;
                between->args.push_back(std::move(e));
                between->args.push_back(concatenation());
                expectWord("AND", 3075);
                between->args.push_back(concatenation());
                e = std::move(between);
            } else if (isWord("IN")) {
                e = inExpr(std::move(e), negated);
            } else if (isWord("IS")) {
                auto test = std::make_unique<Expr>();
                test->kind = Expr::Kind::IsNull;
                test->position = take().position;
                test->negated = acceptWord("NOT");
                expectWord("NULL", 3075);
                test->args.push_back(std::move(e));
                e = std::move(test);
            } else {
                return e;
            }
        }
    }

    ExprPtr inExpr(ExprPtr operand, bool negated)
    {
        auto e = std::make_unique<Expr>();
        e->position = take().position;
        e->negated = negated;
        e->args.push_back(std::move(operand));
        expectSymbol("(", 3075);
        if (isWord("SELECT")) {
            e->kind = Expr::Kind::InSelect;
            e->select = compoundSelect();
        } else {
            e->kind = Expr::Kind::InList;
            do
                e->args.push_back(expression());
            while (acceptSymbol(","));
        }
        expectSymbol(")", 3075);
        return e;
    }

    ExprPtr concatenation()
    {
        ExprPtr e = additive();
        while (isSymbol("&")) {
            const int at = take().position;
            e = binary(QStringLiteral("&"), std::move(e), additive(), at);
        }
        return e;
    }

    ExprPtr additive()
    {
        ExprPtr e = modulo();
        while (isSymbol("+") || isSymbol("-")) {
            const Token op = take();
            e = binary(op.text, std::move(e), modulo(), op.position);
        }
        return e;
    }

    ExprPtr modulo()
    {
        ExprPtr e = integerDivision();
        while (isWord("MOD")) {
            const int at = take().position;
            e = binary(QStringLiteral("MOD"), std::move(e), integerDivision(), at);
        }
        return e;
    }

    ExprPtr integerDivision()
    {
        ExprPtr e = multiplicative();
        while (isSymbol("\\")) {
            const int at = take().position;
            e = binary(QStringLiteral("\\"), std::move(e), multiplicative(), at);
        }
        return e;
    }

    ExprPtr multiplicative()
    {
        ExprPtr e = unary();
        while (isSymbol("*") || isSymbol("/")) {
            const Token op = take();
            e = binary(op.text, std::move(e), unary(), op.position);
        }
        return e;
    }

    ExprPtr unary()
    {
        if (isSymbol("-") || isSymbol("+")) {
            const Nesting level(*this);
            auto e = std::make_unique<Expr>();
            e->kind = Expr::Kind::Unary;
            const Token op = take();
            e->op = op.text;
            e->position = op.position;
            e->args.push_back(unary());
            return e;
        }
        return power();
    }

    ExprPtr power()
    {
        ExprPtr e = primary();
        while (isSymbol("^")) {
            const int at = take().position;
            e = binary(QStringLiteral("^"), std::move(e), primary(), at);
        }
        return e;
    }

    ExprPtr primary()
    {
        auto e = std::make_unique<Expr>();
        const Token& t = peek();
        e->position = t.position;
        switch (t.kind) {
        case TokenKind::Number:
            e->kind = Expr::Kind::Number;
            e->text = take().text;
            return e;
        case TokenKind::String:
            e->kind = Expr::Kind::String;
            e->text = take().text;
            return e;
        case TokenKind::Date: {
            const std::optional<double> day = parseDateLiteral(t.text);
            if (!day)
                throw SqlError{3075, QStringLiteral("Syntax error in date in query expression '#%1#'.").arg(t.text)};
            take();
            e->kind = Expr::Kind::DateValue;
            e->number = *day;
            return e;
        }
        case TokenKind::Symbol:
            if (acceptSymbol("(")) {
                if (isWord("SELECT")) {
                    e->kind = Expr::Kind::Subquery;
                    e->select = compoundSelect();
                } else {
                    e->kind = Expr::Kind::Paren;
                    e->args.push_back(expression());
                }
                expectSymbol(")", 3075);
                return e;
            }
            if (acceptSymbol("?")) {
                e->kind = Expr::Kind::Parameter;
                return e;
            }
            if (acceptSymbol("*")) {
                e->kind = Expr::Kind::Star;
                return e;
            }
            throw syntaxError(3075);
        case TokenKind::Name:
        case TokenKind::QuotedName:
            return nameExpr();
        case TokenKind::End:
            throw syntaxError(3075);
        }
        throw syntaxError(3075);
    }

    ExprPtr nameExpr()
    {
        auto e = std::make_unique<Expr>();
        const Token t = take();
        e->position = t.position;
        if (t.kind == TokenKind::Name) {
            const QString word = t.text.toUpper();
            if (word == u"NULL") {
                e->kind = Expr::Kind::Null;
                return e;
            }
            if (word == u"TRUE" || word == u"YES" || word == u"ON" || word == u"FALSE" || word == u"NO"
                || word == u"OFF") {
                e->kind = Expr::Kind::Boolean;
                e->number = (word == u"TRUE" || word == u"YES" || word == u"ON") ? -1 : 0;
                return e;
            }
            if (word == u"EXISTS" && isSymbol("(")) {
                take();
                e->kind = Expr::Kind::Exists;
                e->select = compoundSelect();
                expectSymbol(")", 3075);
                return e;
            }
            // Left and Right are functions as well as join words.
            if ((word == u"LEFT" || word == u"RIGHT") && isSymbol("("))
                return call(t);
            if (ReservedWords.contains(word))
                throw SqlError{3075, QStringLiteral("Syntax error (missing operator) in query expression '%1'.")
                                         .arg(sql_.mid(t.position).trimmed().left(60))};
            if (isSymbol("("))
                return call(t);
        }
        e->kind = Expr::Kind::Column;
        e->text = t.text;
        if (isSymbol(".") || isSymbol("!")) {
            take();
            if (acceptSymbol("*")) {
                e->kind = Expr::Kind::Star;
                e->qualifier = t.text;
                return e;
            }
            if (!isNameToken(true))
                throw syntaxError(3075);
            e->qualifier = t.text;
            e->text = take().text;
        }
        return e;
    }

    ExprPtr call(const Token& nameToken)
    {
        auto e = std::make_unique<Expr>();
        e->kind = Expr::Kind::Call;
        e->text = nameToken.text;
        e->position = nameToken.position;
        expectSymbol("(", 3075);
        if (acceptSymbol(")"))
            return e;
        if (acceptSymbol("*")) {
            e->star = true;
            expectSymbol(")", 3075);
            return e;
        }
        if (acceptWord("DISTINCT"))
            e->distinct = true;
        do
            e->args.push_back(expression());
        while (acceptSymbol(","));
        expectSymbol(")", 3075);
        return e;
    }

    // ---- other statements ----
    void crosstab(ParsedStatement& st)
    {
        st.crosstab.value = expression();
        st.crosstab.select = simpleSelect();
        expectWord("PIVOT", 3141);
        st.crosstab.pivot = expression();
        if (acceptWord("IN")) {
            expectSymbol("(", 3075);
            do
                st.crosstab.headings.push_back(expression());
            while (acceptSymbol(","));
            expectSymbol(")", 3075);
        }
    }

    void insert(ParsedStatement& st)
    {
        st.kind = ParsedStatement::Kind::Insert;
        expectWord("INTO", 3134);
        st.table = name(3134);
        if (acceptSymbol("(")) {
            do
                st.columns.append(name(3134));
            while (acceptSymbol(","));
            expectSymbol(")", 3134);
        }
        if (acceptWord("VALUES")) {
            do {
                expectSymbol("(", 3134);
                std::vector<ExprPtr> row;
                do
                    row.push_back(expression());
                while (acceptSymbol(","));
                expectSymbol(")", 3134);
                st.values.push_back(std::move(row));
            } while (acceptSymbol(","));
        } else if (isWord("SELECT")) {
            st.select = compoundSelect();
        } else {
            throw syntaxError(3134);
        }
    }

    void update(ParsedStatement& st)
    {
        st.kind = ParsedStatement::Kind::Update;
        st.from = fromList();
        expectWord("SET", 3144);
        do {
            SetItem item;
            item.target = nameExpr();
            if (item.target->kind != Expr::Kind::Column)
                throw syntaxError(3144);
            expectSymbol("=", 3144);
            item.value = expression();
            st.sets.push_back(std::move(item));
        } while (acceptSymbol(","));
        if (acceptWord("WHERE"))
            st.where = expression();
    }

    void remove(ParsedStatement& st)
    {
        st.kind = ParsedStatement::Kind::Delete;
        // DELETE [*] [T.*] FROM … : the field list says nothing in Jet.
        while (!isWord("FROM") && peek().kind != TokenKind::End)
            take();
        expectWord("FROM", 3131);
        st.from = fromList();
        if (acceptWord("WHERE"))
            st.where = expression();
    }

    int typeSize()
    {
        if (!acceptSymbol("("))
            return 0;
        if (peek().kind != TokenKind::Number)
            throw syntaxError(3292);
        const int size = take().text.toInt();
        expectSymbol(")", 3292);
        return size;
    }

    ColumnDefinition columnDefinition()
    {
        ColumnDefinition column;
        column.name = name(3292);
        if (peek().kind != TokenKind::Name)
            throw syntaxError(3292);
        column.typeName = take().text;
        column.size = typeSize();
        if (acceptWord("NOT") && !acceptWord("NULL"))
            throw syntaxError(3292);
        return column;
    }

    void create(ParsedStatement& st)
    {
        if (acceptWord("TABLE")) {
            st.kind = ParsedStatement::Kind::CreateTable;
            st.table = name(3290);
            expectSymbol("(", 3290);
            do
                st.columnDefinitions.append(columnDefinition());
            while (acceptSymbol(","));
            expectSymbol(")", 3290);
            return;
        }
        st.kind = ParsedStatement::Kind::CreateIndex;
        st.index.unique = acceptWord("UNIQUE");
        expectWord("INDEX", 3290);
        st.index.name = name(3290);
        expectWord("ON", 3290);
        st.index.table = name(3290);
        expectSymbol("(", 3290);
        do {
            const QString field = name(3290);
            bool descending = false;
            if (acceptWord("DESC"))
                descending = true;
            else
                acceptWord("ASC");
            st.index.fields.append({field, descending});
        } while (acceptSymbol(","));
        expectSymbol(")", 3290);
        if (acceptWord("WITH")) {
            do {
                if (acceptWord("PRIMARY")) {
                    st.index.primary = true;
                } else if (acceptWord("DISALLOW") || acceptWord("IGNORE")) {
                    expectWord("NULL", 3290);
                } else {
                    throw syntaxError(3290);
                }
            } while (acceptWord("WITH") || acceptWord("AND"));
        }
    }

    void drop(ParsedStatement& st)
    {
        if (acceptWord("TABLE")) {
            st.kind = ParsedStatement::Kind::DropTable;
            st.table = name(3295);
            return;
        }
        expectWord("INDEX", 3295);
        st.kind = ParsedStatement::Kind::DropIndex;
        st.index.name = name(3295);
        expectWord("ON", 3295);
        st.index.table = name(3295);
    }

    void alter(ParsedStatement& st)
    {
        expectWord("TABLE", 3293);
        st.table = name(3293);
        if (acceptWord("ADD")) {
            acceptWord("COLUMN");
            st.kind = ParsedStatement::Kind::AddColumn;
            st.columnDefinitions.append(columnDefinition());
        } else if (acceptWord("DROP")) {
            acceptWord("COLUMN");
            st.kind = ParsedStatement::Kind::DropColumn;
            st.column = name(3293);
        } else {
            throw syntaxError(3293);
        }
    }

    const QString& sql_;
    QList<Token> tokens_;
    qsizetype pos_ = 0;
    int depth_ = 0;
};

}  // namespace

ParsedStatement parseStatement(const QString& sql)
{
    return Parser(sql).statement();
}

}  // namespace zelvo::jet::sql
