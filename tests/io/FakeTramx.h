#pragma once

#include <QLibrary>
#include <QtTest>

// Control of the fake box library in FAKE_LIBRARY_DIR, which the RaceControl link loads in place
// of the vendor's (the test's environment points KURVOMAT_PLATFORM_LIBRARY_PATH there). Loading
// the same file here gives the same library object.
struct FakeTramx
{
    FakeTramx() : library(QStringLiteral(FAKE_LIBRARY_DIR "/libtramx.so"))
    {
        if (!library.load())
            qFatal("%s", qPrintable(library.errorString()));
        setVersion = resolve<void (*)(unsigned short)>("FakeTramx_setVersion");
        setOpenBoxResult = resolve<void (*)(unsigned short)>("FakeTramx_setOpenBoxResult");
        initCalls = resolve<int (*)()>("FakeTramx_initCalls");
        openBoxCalls = resolve<int (*)(int)>("FakeTramx_openBoxCalls");
        parameter = resolve<int (*)(int, int)>("FakeTramx_parameter");
    }

    template <typename Function>
    Function resolve(const char* name)
    {
        auto function = reinterpret_cast<Function>(library.resolve(name));
        if (!function)
            qFatal("fake tramx lacks %s", name);
        return function;
    }

    QLibrary library;
    void (*setVersion)(unsigned short) = nullptr;
    void (*setOpenBoxResult)(unsigned short) = nullptr;
    int (*initCalls)() = nullptr;
    int (*openBoxCalls)(int) = nullptr;
    int (*parameter)(int, int) = nullptr;
};
