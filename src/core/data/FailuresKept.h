#pragma once

#include "data/AdoDb.h"

namespace hv {

// Keeps a wrapper's failures for the life of the object instead of showing them, for code
// that gives its problems back as values.
class FailuresKept {
public:
    explicit FailuresKept(CAdoDb& db) : m_db(db), m_before(db.KeepsFailures()) {
        db.KeepFailures(true);
    }
    ~FailuresKept() { m_db.KeepFailures(m_before); }
    FailuresKept(const FailuresKept&) = delete;
    FailuresKept& operator=(const FailuresKept&) = delete;

private:
    CAdoDb& m_db;
    bool m_before;
};

} // namespace hv
