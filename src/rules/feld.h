#pragma once

#include <array>
#include <stdexcept>
#include <string>

namespace farbfuchs {

// A fixed array with the index range the game uses (1 to 5, 0 to 8, 1 to 30, ...).
// An index outside the range throws instead of touching foreign memory, so a slip in the
// game logic shows up at once and tests can trip it.
template <class T, int Von, int Bis>
class Feld
{
    static_assert(Von <= Bis);

public:
    static constexpr int von = Von;
    static constexpr int bis = Bis;

    T &operator()(int i) { return m_werte[pruefen(i)]; }
    const T &operator()(int i) const { return m_werte[pruefen(i)]; }

    static constexpr bool imBereich(int i) { return i >= Von && i <= Bis; }

    void fuellen(const T &wert) { m_werte.fill(wert); }

private:
    static std::size_t pruefen(int i)
    {
        if (!imBereich(i)) {
            throw std::out_of_range("Index " + std::to_string(i) + " ausserhalb " + std::to_string(Von)
                                    + " bis " + std::to_string(Bis));
        }
        return static_cast<std::size_t>(i - Von);
    }

    std::array<T, Bis - Von + 1> m_werte{};
};

} // namespace farbfuchs
