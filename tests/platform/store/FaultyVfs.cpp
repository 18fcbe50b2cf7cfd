/*
 * Implements a SQLite VFS that wraps the default one and makes planned writes, syncs and truncates
 * fail. SQLite calls xOpen, which opens the real file in memory right behind the wrapper's own
 * struct and installs the wrapper's method table. From then on file calls arrive here and are
 * passed to the real file, with xWrite, xTruncate and xSync asking fails() first. The plan, the
 * counters and the real VFS live in one file-level state, so only one FaultyVfs can be in use at a
 * time.
 */
#include "FaultyVfs.h"

#include <cstring>
#include <new>

namespace slime::test {
namespace {

// Operations and failures count from the last plan; real is the VFS that was the default when the
// wrapper was installed.
struct State {
    sqlite3_vfs* real = nullptr;
    FaultyVfs::Plan plan;
    long operations = 0;
    long failures = 0;
};

// These outlive any FaultyVfs object because SQLite keeps the pointers it is given: the registered
// VFS and, in each open file, the method table.
State state;
sqlite3_vfs faulty{};
sqlite3_io_methods methods{};

// SQLite knows only the sqlite3_file at the start, so base must stay the first member for the
// casts between the two types to hold.
struct File {
    sqlite3_file base;
    sqlite3_file* real;  // lives right after this struct
};

sqlite3_file* realOf(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

// Counts one operation and tells whether it is to fail.
bool fails() {
    ++state.operations;
    const long at = state.plan.failAt;
    // With failAt 3 only the third operation fails, or the third and all later ones if fromThenOn
    // is set. With failAt 0 nothing fails but operations are still counted, which lets a test
    // measure a run before choosing where to break it.
    const bool failing =
        at > 0 && (state.operations == at || (state.plan.fromThenOn && state.operations > at));
    if (failing) ++state.failures;
    return failing;
}

int xClose(sqlite3_file* f) {
    sqlite3_file* real = realOf(f);
    const int rc = real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
    // Null methods mark the file as closed to SQLite.
    f->pMethods = nullptr;
    return rc;
}
int xRead(sqlite3_file* f, void* p, int n, sqlite3_int64 o) {
    return realOf(f)->pMethods->xRead(realOf(f), p, n, o);
}
int xWrite(sqlite3_file* f, const void* p, int n, sqlite3_int64 o) {
    // A failing write returns before the real file is touched, so no part of the data lands.
    // SQLITE_FULL is passed on as it is; any other planned error is reported as a write I/O error.
    if (fails()) return state.plan.error == SQLITE_FULL ? SQLITE_FULL : SQLITE_IOERR_WRITE;
    return realOf(f)->pMethods->xWrite(realOf(f), p, n, o);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size) {
    // Truncates and syncs report their own I/O error codes; the plan's error applies to writes
    // alone.
    if (fails()) return SQLITE_IOERR_TRUNCATE;
    return realOf(f)->pMethods->xTruncate(realOf(f), size);
}
int xSync(sqlite3_file* f, int flags) {
    if (fails()) return SQLITE_IOERR_FSYNC;
    return realOf(f)->pMethods->xSync(realOf(f), flags);
}
int xFileSize(sqlite3_file* f, sqlite3_int64* size) {
    return realOf(f)->pMethods->xFileSize(realOf(f), size);
}
int xLock(sqlite3_file* f, int level) { return realOf(f)->pMethods->xLock(realOf(f), level); }
int xUnlock(sqlite3_file* f, int level) { return realOf(f)->pMethods->xUnlock(realOf(f), level); }
int xCheckReservedLock(sqlite3_file* f, int* out) {
    return realOf(f)->pMethods->xCheckReservedLock(realOf(f), out);
}
int xFileControl(sqlite3_file* f, int op, void* arg) {
    return realOf(f)->pMethods->xFileControl(realOf(f), op, arg);
}
int xSectorSize(sqlite3_file* f) { return realOf(f)->pMethods->xSectorSize(realOf(f)); }
int xDeviceCharacteristics(sqlite3_file* f) {
    return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f));
}
int xShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return realOf(f)->pMethods->xShmMap(realOf(f), region, size, extend, out);
}
int xShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return realOf(f)->pMethods->xShmLock(realOf(f), offset, n, flags);
}
void xShmBarrier(sqlite3_file* f) { realOf(f)->pMethods->xShmBarrier(realOf(f)); }
int xShmUnmap(sqlite3_file* f, int deleteFlag) {
    return realOf(f)->pMethods->xShmUnmap(realOf(f), deleteFlag);
}
int xFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return realOf(f)->pMethods->xFetch(realOf(f), offset, amount, out);
}
int xUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* p) {
    return realOf(f)->pMethods->xUnfetch(realOf(f), offset, p);
}

// SQLite allocates szOsFile bytes for f, which the constructor sets to the size of File plus what
// the real VFS needs, so the real file fits right behind the wrapper.
int xOpen(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    auto* file = reinterpret_cast<File*>(f);
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    // Clears the real file's methods, so that they read as null if the open fails before setting
    // them.
    std::memset(file->real, 0, static_cast<std::size_t>(state.real->szOsFile));
    // The real VFS gets itself as the first argument, not the wrapper, since it may look up its
    // own data there.
    const int rc = state.real->xOpen(state.real, name, file->real, flags, outFlags);
    // SQLite calls xClose only when pMethods is set, which it must be only for an open file.
    f->pMethods = file->real->pMethods ? &methods : nullptr;
    return rc;
}
// Deletes go straight through and do not count as operations.
int xDelete(sqlite3_vfs*, const char* name, int syncDir) {
    return state.real->xDelete(state.real, name, syncDir);
}
int xAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
    return state.real->xAccess(state.real, name, flags, out);
}
int xFullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
    return state.real->xFullPathname(state.real, name, n, out);
}
void* xDlOpen(sqlite3_vfs*, const char* name) { return state.real->xDlOpen(state.real, name); }
void xDlError(sqlite3_vfs*, int n, char* out) { state.real->xDlError(state.real, n, out); }
// A function that returns a pointer to a function, in the form the sqlite3_vfs struct asks for.
void (*xDlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) {
    return state.real->xDlSym(state.real, handle, symbol);
}
void xDlClose(sqlite3_vfs*, void* handle) { state.real->xDlClose(state.real, handle); }
int xRandomness(sqlite3_vfs*, int n, char* out) {
    return state.real->xRandomness(state.real, n, out);
}
int xSleep(sqlite3_vfs*, int micros) { return state.real->xSleep(state.real, micros); }
int xCurrentTime(sqlite3_vfs*, double* out) { return state.real->xCurrentTime(state.real, out); }
int xGetLastError(sqlite3_vfs*, int n, char* out) {
    return state.real->xGetLastError(state.real, n, out);
}
int xCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
    return state.real->xCurrentTimeInt64(state.real, out);
}

}  // namespace

FaultyVfs::FaultyVfs() {
    state = State{};
    // Must run before the wrapper is registered as the default; afterwards this lookup would find
    // the wrapper itself and its calls would recurse.
    state.real = sqlite3_vfs_find(nullptr);
    // Version 3 of the method table includes the shared-memory calls, which write-ahead logging
    // uses, and xFetch and xUnfetch for memory-mapped reads. The order is that of the struct's
    // fields.
    methods = sqlite3_io_methods{3,
                                 xClose,
                                 xRead,
                                 xWrite,
                                 xTruncate,
                                 xSync,
                                 xFileSize,
                                 xLock,
                                 xUnlock,
                                 xCheckReservedLock,
                                 xFileControl,
                                 xSectorSize,
                                 xDeviceCharacteristics,
                                 xShmMap,
                                 xShmLock,
                                 xShmBarrier,
                                 xShmUnmap,
                                 xFetch,
                                 xUnfetch};
    faulty = sqlite3_vfs{};
    // Version 2 tells SQLite that xCurrentTimeInt64 is present and that it must not look for the
    // system-call hooks of version 3.
    faulty.iVersion = 2;
    faulty.szOsFile = static_cast<int>(sizeof(File)) + state.real->szOsFile;
    faulty.mxPathname = state.real->mxPathname;
    faulty.zName = "slime-faulty";
    faulty.xOpen = xOpen;
    faulty.xDelete = xDelete;
    faulty.xAccess = xAccess;
    faulty.xFullPathname = xFullPathname;
    faulty.xDlOpen = xDlOpen;
    faulty.xDlError = xDlError;
    faulty.xDlSym = xDlSym;
    faulty.xDlClose = xDlClose;
    faulty.xRandomness = xRandomness;
    faulty.xSleep = xSleep;
    faulty.xCurrentTime = xCurrentTime;
    faulty.xGetLastError = xGetLastError;
    faulty.xCurrentTimeInt64 = xCurrentTimeInt64;
    sqlite3_vfs_register(&faulty, 1);
}

// Connections opened through the wrapper must be closed before this, as they still hold pointers
// to it. Registering the real VFS again only makes it the default once more.
FaultyVfs::~FaultyVfs() {
    sqlite3_vfs_unregister(&faulty);
    sqlite3_vfs_register(state.real, 1);
}

// Restarts both counters, so failAt is counted from this call and not from the opening of the
// database.
void FaultyVfs::plan(Plan plan) {
    state.plan = plan;
    state.operations = 0;
    state.failures = 0;
}

long FaultyVfs::operations() const { return state.operations; }
long FaultyVfs::failures() const { return state.failures; }

}  // namespace slime::test
