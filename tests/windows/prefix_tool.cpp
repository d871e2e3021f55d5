// SPDX-License-Identifier: GPL-3.0-or-later
// Prepares and inspects a Wine prefix for scripts/windows-installer-test, with
// the Windows APIs the installed program itself goes through:
//   prefix_tool trust-ca <PEM file>          the certificate into LocalMachine ROOT
//   prefix_tool write-credential <name> <text>
//   prefix_tool read-credential <name>       the text on stdout; 1 when absent
// Built on its own (static, crypt32 and advapi32) so that it runs with no DLL
// of the program's beside it.
#include <windows.h>

#include <wincred.h>
#include <wincrypt.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string utf8(const wchar_t *text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(size > 0 ? size - 1 : 0, '\0');
    if (size > 1)
        WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    return out;
}

int fail(const char *what)
{
    std::fprintf(stderr, "prefix_tool: %s failed (error %lu)\n", what, GetLastError());
    return 2;
}

int trustCa(const wchar_t *pemPath)
{
    HANDLE file = CreateFileW(pemPath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return fail("opening the certificate");
    std::vector<char> pem(GetFileSize(file, nullptr));
    DWORD read = 0;
    const BOOL ok = ReadFile(file, pem.data(), static_cast<DWORD>(pem.size()), &read, nullptr);
    CloseHandle(file);
    if (!ok || read != pem.size())
        return fail("reading the certificate");

    DWORD derSize = 0;
    if (!CryptStringToBinaryA(pem.data(), read, CRYPT_STRING_BASE64HEADER, nullptr, &derSize, nullptr, nullptr))
        return fail("decoding the PEM");
    std::vector<BYTE> der(derSize);
    if (!CryptStringToBinaryA(pem.data(), read, CRYPT_STRING_BASE64HEADER, der.data(), &derSize, nullptr, nullptr))
        return fail("decoding the PEM");

    // LocalMachine's, where an institution's deployment puts its CAs, not the
    // user's that CertOpenSystemStoreW would open: the program must trust
    // what the machine trusts.
    HCERTSTORE store = CertOpenStore(CERT_STORE_PROV_SYSTEM_W, 0, 0, CERT_SYSTEM_STORE_LOCAL_MACHINE, L"ROOT");
    if (!store)
        return fail("opening LocalMachine ROOT");
    const BOOL added = CertAddEncodedCertificateToStore(store, X509_ASN_ENCODING, der.data(), derSize,
                                                        CERT_STORE_ADD_REPLACE_EXISTING, nullptr);
    CertCloseStore(store, 0);
    return added ? 0 : fail("adding the certificate");
}

// As QtKeychain stores a password: a generic credential whose blob is the
// text's UTF-8.
int writeCredential(const wchar_t *name, const wchar_t *text)
{
    std::string blob = utf8(text);
    CREDENTIALW credential{};
    credential.Type = CRED_TYPE_GENERIC;
    credential.TargetName = const_cast<wchar_t *>(name);
    credential.CredentialBlobSize = static_cast<DWORD>(blob.size());
    credential.CredentialBlob = reinterpret_cast<BYTE *>(blob.data());
    credential.Persist = CRED_PERSIST_ENTERPRISE;
    return CredWriteW(&credential, 0) ? 0 : fail("CredWriteW");
}

int readCredential(const wchar_t *name)
{
    PCREDENTIALW credential = nullptr;
    if (!CredReadW(name, CRED_TYPE_GENERIC, 0, &credential))
        return GetLastError() == ERROR_NOT_FOUND ? 1 : fail("CredReadW");
    std::fwrite(credential->CredentialBlob, 1, credential->CredentialBlobSize, stdout);
    CredFree(credential);
    return 0;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    const std::wstring command = argc > 1 ? argv[1] : L"";
    if (command == L"trust-ca" && argc == 3)
        return trustCa(argv[2]);
    if (command == L"write-credential" && argc == 4)
        return writeCredential(argv[2], argv[3]);
    if (command == L"read-credential" && argc == 3)
        return readCredential(argv[2]);
    std::fprintf(stderr,
                 "usage: prefix_tool trust-ca <pem> | write-credential <name> <text> | read-credential <name>\n");
    return 2;
}
