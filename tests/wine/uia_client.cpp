// A UI Automation client, as Windows screen readers are: it reads the
// top-level window named Ferrovane through IUIAutomation and prints the
// window and each element in it, one a line, as its control type id and
// name, tab-separated, in UTF-8. Wine's client gives no more than these:
// element properties beyond the name and control type, and the patterns
// (Value among them), answer E_NOTIMPL there.
#include <uiautomation.h>
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

void print(IUIAutomationElement* element) {
    CONTROLTYPEID type = 0;
    element->get_CurrentControlType(&type);
    BSTR name = nullptr;
    std::string bytes;
    if (SUCCEEDED(element->get_CurrentName(&name)) && name && *name) {
        const int size = WideCharToMultiByte(CP_UTF8, 0, name, -1, nullptr, 0, nullptr, nullptr);
        bytes.resize(size - 1);
        WideCharToMultiByte(CP_UTF8, 0, name, -1, bytes.data(), size, nullptr, nullptr);
    }
    SysFreeString(name);
    std::printf("%d\t%s\n", int(type), bytes.c_str());
}

}  // namespace

int main() {
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    IUIAutomation* automation = nullptr;
    if (FAILED(CoCreateInstance(CLSID_CUIAutomation, nullptr, CLSCTX_INPROC_SERVER, IID_IUIAutomation,
                                reinterpret_cast<void**>(&automation)))) {
        std::fprintf(stderr, "no UI Automation\n");
        return 1;
    }
    const HWND window = FindWindowW(nullptr, L"Ferrovane");
    IUIAutomationElement* root = nullptr;
    IUIAutomationCondition* every = nullptr;
    IUIAutomationElementArray* found = nullptr;
    if (!window || FAILED(automation->ElementFromHandle(window, &root)) || !root ||
        FAILED(automation->CreateTrueCondition(&every)) ||
        FAILED(root->FindAll(TreeScope_Descendants, every, &found)) || !found) {
        std::fprintf(stderr, "no window named Ferrovane answers UI Automation\n");
        return 1;
    }
    print(root);
    int count = 0;
    found->get_Length(&count);
    for (int i = 0; i < count; ++i) {
        IUIAutomationElement* element = nullptr;
        if (SUCCEEDED(found->GetElement(i, &element))) {
            print(element);
            element->Release();
        }
    }
    found->Release();
    every->Release();
    root->Release();
    automation->Release();
    CoUninitialize();
    return 0;
}
