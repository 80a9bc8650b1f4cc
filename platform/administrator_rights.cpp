#include "platform/administrator_rights.h"

#include "common/owned_handle.h"

#include <windows.h>

namespace wavoro {

namespace {

// A check that cannot be made counts as rights: the library is then loaded by its full path,
// which is safe for any user.
bool inAdministratorsGroup() noexcept {
    SID_IDENTIFIER_AUTHORITY authority = SECURITY_NT_AUTHORITY;
    PSID administrators = nullptr;
    if (!AllocateAndInitializeSid(&authority, 2, SECURITY_BUILTIN_DOMAIN_RID,
                                  DOMAIN_ALIAS_RID_ADMINS, 0, 0, 0, 0, 0, 0, &administrators)) {
        return true;
    }
    BOOL member = FALSE;
    const bool checked = CheckTokenMembership(nullptr, administrators, &member) != FALSE;
    FreeSid(administrators);
    return !checked || member != FALSE;
}

bool elevated() noexcept {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) {
        return true;
    }
    const KernelHandle owned(token);
    TOKEN_ELEVATION elevation{};
    DWORD size = 0;
    return GetTokenInformation(token, TokenElevation, &elevation, sizeof elevation, &size) ==
               FALSE ||
           elevation.TokenIsElevated != 0;
}

} // namespace

bool hasAdministratorRights() noexcept {
    return inAdministratorsGroup() || elevated();
}

} // namespace wavoro
