#include "window_support/test_run.h"

#include <QTest>

void TestRun::beginRun(std::initializer_list<const char*> dataFiles) {
    scratch_ = std::make_unique<ScratchDir>();
    for (const char* name : dataFiles)
        scratch_->copyData(QString::fromLatin1(name));
}

void TestRun::endRun() {
    scratch_.reset();
    QVERIFY2(watch_.verifyAllAnswered(), "a message box was unexpected or missing");
}
