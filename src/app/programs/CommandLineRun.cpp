/*
 * Sends parsed options to the code that carries them out, and tells a program beforehand whether a
 * window is wanted instead.
 */
#include "app/programs/CommandLineRun.h"

#include <iostream>
#include <string>

#include "app/BackupCommands.h"
#include "app/DataCheck.h"
#include "app/HeadlessLauncher.h"
#include "app/SaveTransfer.h"
#include "app/simulate/Simulator.h"
#include "platform/store/SqlitePrefsStore.h"

namespace slime {

// Has to name each form that `run` tests, and the headless flag: one left out here would open the
// window instead.
bool CommandLineRun::wantsWindow(const AppOptions& options) {
    return !options.headless && !options.simulate && !options.validateData && !options.exportPath &&
           !options.importPath && !options.listBackups && !options.restoreBackup;
}

int CommandLineRun::run(const AppOptions& options) {
    // The first match wins: with both an export and an import path, only the export runs.
    if (options.simulate) return Simulator::run(options);
    if (options.validateData) return DataCheck::run(options);
    if (options.exportPath) return SaveTransfer::exportTo(options);
    if (options.importPath) return SaveTransfer::importFrom(options, std::cin, std::cout);
    const std::string store = options.storePath.value_or(defaultStorePath());
    if (options.listBackups) return BackupCommands::list(store);
    if (options.restoreBackup) return BackupCommands::restore(store, *options.restoreBackup);
    return HeadlessLauncher::run(options);
}

}  // namespace slime
