#include "overlay.h"

#include <algorithm>
#include <cstring>

void Overlay::setSize(int width, int height)
{
    if (width == m_width && height == m_height)
        return;
    m_width = width;
    m_height = height;
    m_bounds = QRect();
    m_set.clear();
    m_value.clear();
    m_set.shrink_to_fit();
    m_value.shrink_to_fit();
}

void Overlay::ensure()
{
    const size_t n = size_t(m_width) * size_t(m_height);
    if (m_set.size() != n) {
        m_set.assign(n, 0);
        m_value.assign(n, 0);
    }
}

void Overlay::clear()
{
    if (m_bounds.isEmpty())
        return;
    for (int y = m_bounds.top(); y <= m_bounds.bottom(); ++y)
        std::memset(m_set.data() + size_t(y) * size_t(m_width) + size_t(m_bounds.left()), 0,
                    size_t(m_bounds.width()));
    m_bounds = QRect();
}

void Overlay::span(int y, int x1, int x2)
{
    if (y < 0 || y >= m_height)
        return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, m_width - 1);
    if (x1 > x2)
        return;
    ensure();
    const size_t o = size_t(y) * size_t(m_width) + size_t(x1);
    std::memset(m_set.data() + o, 1, size_t(x2 - x1 + 1));
    std::memset(m_value.data() + o, m_colour, size_t(x2 - x1 + 1));
    m_bounds = m_bounds.united(QRect(x1, y, x2 - x1 + 1, 1));
}

void Overlay::set(int x, int y, uint8_t value)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    ensure();
    const size_t o = size_t(y) * size_t(m_width) + size_t(x);
    m_set[o] = 1;
    m_value[o] = value;
    m_bounds = m_bounds.united(QRect(x, y, 1, 1));
}
