/*
 * Builds the main window's dialogs on demand. Each accessor goes through once, which calls make
 * only while the slot pointer is still null, so every later call returns the same dialog. Every
 * dialog is given the shared application, prompter and parent. The two table dialogs get their
 * memory map, probe and import tools when they are created. Set_Lang passes a language change on
 * only to dialogs that already exist. createDialogs gives ownership of the set to the main window
 * and returns a reference to it.
 */
#include "app/CreateDialogs.h"

#include "app/MemoryMapOpening.h"
#include "app/UGatewrightFirmWare.h"

#include "comm/UParGen.h"
#include "import/ImportTools.h"
#include "options/UAbout.h"
#include "options/USoftOptions.h"
#include "memory/MemoryMapWindow.h"
#include "probe/InMemory.h"
#include "probe/ProbeTool.h"
#include "store/UNew_Project.h"
#include "store/UOpenConf.h"
#include "tables/UKNXAccess.h"
#include "tables/UModbus_TCP_Master_Set_Access.h"
#include "update/UBootTCP.h"

DialogSet::DialogSet(QWidget *parent, Application &app, Prompter &prompter, EchoClient &echo,
                     std::function<bool()> checkVersion, std::function<void()> changeLanguage)
    : m_parent(parent),
      m_app(app),
      m_prompter(prompter),
      m_echo(echo),
      m_checkVersion(std::move(checkVersion)),
      m_changeLanguage(std::move(changeLanguage))
{
}

namespace {

// The dialog in slot, made by make the first time.
template <typename D, typename Make>
D *once(D *&slot, Make make)
{
    // A make that returned null would leave the slot empty, and make would run again on the next
    // call.
    if (!slot)
        slot = make();
    return slot;
}

} // namespace

TFBootTCP *DialogSet::BootTCP()
{
    return once(m_bootTcp, [&] { return new TFBootTCP(m_app, m_prompter, m_echo, m_parent); });
}

TFNew_Project *DialogSet::newProject()
{
    return once(m_newProject, [&] { return new TFNew_Project(m_app, m_prompter, m_parent); });
}

TFOpenConf *DialogSet::OpenConf()
{
    return once(m_openConf, [&] { return new TFOpenConf(m_app, m_parent); });
}

TFAbout *DialogSet::About()
{
    return once(m_about, [&] { return new TFAbout(m_parent); });
}

TFSoftOptions *DialogSet::SoftOptions()
{
    return once(m_softOptions, [&] {
        auto *options = new TFSoftOptions(m_app, m_prompter, m_checkVersion, m_parent);
        // Set inside make, so the language callback is attached once, right after construction.
        options->Change_Language = m_changeLanguage;
        return options;
    });
}

TFParGen *DialogSet::ParGen()
{
    return once(m_parGen, [&] { return new TFParGen(m_app, m_prompter, m_parent); });
}

TFKNXAccess *DialogSet::KNXAccess()
{
    return once(m_knxAccess, [&] {
        auto *knx = new TFKNXAccess(m_app, m_prompter, m_parent);
        addMemoryMapTool(*knx, m_app, m_prompter);
        addImportTools(*knx, m_app, m_prompter);
        return knx;
    });
}

TFModbus_TCP_Master_Set_Access *DialogSet::modbusTcpMasterSetAccess()
{
    return once(m_modbusAccess, [&] {
        auto *modbus = new TFModbus_TCP_Master_Set_Access(m_app, m_prompter, m_parent);
        addMemoryMapTool(*modbus, m_app, m_prompter);
        // A probe's in memory shows in the memory map of the same dialog when it is open.
        addProbeTool(*modbus, m_app, m_prompter, [modbus](const MeasuredMemory &in) {
            // findChild searches the dialog's children. The map window that addMemoryMapTool
            // parents to the dialog is found only after its first opening; until then, readings
            // are dropped.
            if (auto *map = modbus->findChild<MemoryMapWindow *>())
                map->setMeasuredIn(in.bytes, in.knownBytes());
        });
        addImportTools(*modbus, m_app, m_prompter);
        return modbus;
    });
}

void DialogSet::Set_Lang()
{
    // A generic lambda, because each slot has its own pointer type. Dialogs not yet created are
    // null and skipped.
    const auto set = [](auto *dialog) {
        if (dialog)
            dialog->Set_Lang();
    };
    set(m_bootTcp);
    set(m_newProject);
    set(m_openConf);
    set(m_softOptions);
    set(m_parGen);
    set(m_knxAccess);
    set(m_modbusAccess);
}

DialogSet &createDialogs(TFGatewrightFirmWare &main, Application &app, Prompter &prompter, EchoClient &echo,
                         const std::function<bool()> &checkVersion)
{
    // The callback captures main by reference; main owns the set, so main outlives every call to
    // the callback.
    auto dialogs = std::make_unique<DialogSet>(&main, app, prompter, echo, checkVersion,
                                               [&main] { main.Change_Language(); });
    // The reference is taken before the move, because dialogs is empty afterwards.
    DialogSet &set = *dialogs;
    main.setDialogs(std::move(dialogs));
    return set;
}
