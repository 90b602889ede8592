/*
 * Streams the name, memo and height of a document; write and read must keep the same order.
 */
#include "qdocinfo.h"

#include "qorvdocreader.h"
#include "qorvdocwriter.h"

void QDocInfo::write(QOrvDocWriter &w) const
{
    w.string(m_name);
    w.string(m_memo);
    w.i32(m_height);
}

bool QDocInfo::read(QOrvDocReader &r)
{
    m_name = r.string(4096);
    m_memo = r.string(1u << 20);
    m_height = r.i32();
    return r.ok();
}
