// The interface language and the about box.

#include "qorvandomainwindow.h"

#include "qdlglanguagechooser.h"
#include "qdlgorvandoabout.h"

#include "qorvandoregistry.h"
#include "qorvextmodal.h"

// Settles the interface language by handing the four translators to a chooser, which asks the user
// when no language is stored or the caller insists, and otherwise applies the stored one.
void QOrvandoMainWindow::loadLanguage(bool ask)
{
    QDlgLanguageChooser chooser(nullptr, m_pRegistry, &m_translatorOrvando, &m_translatorOrvExt, &m_translatorOrvCom,
                                &m_translatorQt);
    if (m_pRegistry->getLanguage() == QOrvandoRegistry::eLangNone || ask)
        chooser.execChooser();
    else
        chooser.applyLanguage(m_pRegistry->getLanguage());
    // The text passes through tr() only after the chooser has run, so it follows the language just
    // set.
    m_pRegistry->setOrvandoEnvMsg(tr("Applicazione Orvando già attiva"));
}

void QOrvandoMainWindow::slot_changeLanguage()
{
    loadLanguage(true);
}

void QOrvandoMainWindow::aboutOrvando()
{
    QDlgOrvandoAbout about(m_strRevision, this, Qt::WindowFlags());
    QOrvExtTestHook<QDlgOrvandoAbout>::exec(&about);
}
