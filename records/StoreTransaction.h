#pragma once
// One write of the store: begun on construction, rolled back on destruction
// unless commit() succeeded, so that no early return leaves a half write.

#include <QSqlDatabase>
#include <QSqlError>

namespace quorvel {

class StoreTransaction {
public:
    explicit StoreTransaction(QSqlDatabase db) : m_db(std::move(db)), m_begun(m_db.transaction())
    {
        if (!m_begun)
            m_error = m_db.lastError();
    }
    ~StoreTransaction()
    {
        if (m_begun && !m_committed)
            m_db.rollback();
    }
    StoreTransaction(const StoreTransaction&) = delete;
    StoreTransaction& operator=(const StoreTransaction&) = delete;

    bool begun() const { return m_begun; }
    // Why it could not begin or commit.
    const QSqlError& error() const { return m_error; }
    bool commit()
    {
        m_committed = m_begun && m_db.commit();
        if (m_begun && !m_committed)
            m_error = m_db.lastError();
        return m_committed;
    }

private:
    QSqlDatabase m_db;
    bool m_begun = false;
    bool m_committed = false;
    QSqlError m_error;
};

} // namespace quorvel
