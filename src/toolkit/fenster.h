#pragma once

#include "formular.h"

#include <QCoreApplication>
#include <QPointer>

#include <functional>
#include <memory>

namespace farbfuchs {

// A window that is reached by name: the first touch creates it (hidden) and runs its Load.
// Its close box may destroy it; the next touch creates it anew from its design values. The
// state it shows lives elsewhere and outlives it.
template <class F>
class Fenster
{
public:
    using Fabrik = std::function<F *()>;

    explicit Fenster(Fabrik fabrik) : m_fabrik(std::move(fabrik)) {}
    ~Fenster() { delete m_form.data(); }
    Fenster(const Fenster &) = delete;
    Fenster &operator=(const Fenster &) = delete;

    F *operator->() { return &get(); }
    F &operator*() { return get(); }

    F &get()
    {
        if (!m_form) {
            m_form = m_fabrik();
            ++m_erzeugt;
            m_form->Load();
        }
        return *m_form;
    }

    // Whether the window exists now; asking creates nothing.
    bool existiert() const { return !m_form.isNull(); }
    // How often the window was created.
    int erzeugt() const { return m_erzeugt; }

    // Destroys the window. It disappears at once; the widget is freed when control returns
    // to the event loop, so a handler still running on it is not pulled from under its feet.
    void zerstoeren()
    {
        if (F *form = m_form.data()) {
            m_form = nullptr;
            form->hide();
            form->deleteLater();
        }
    }

private:
    Fabrik m_fabrik;
    QPointer<F> m_form;
    int m_erzeugt = 0;
};

} // namespace farbfuchs
