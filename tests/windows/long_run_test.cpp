// Memory over a long run: what the program holds for a box stays the same
// however long a user goes on typing and erasing in it.
#include "window_support/main_window_steps.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's own allocator, which keeps the heap in its place;
// GCC ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

// Bytes the program has allocated and not yet freed.
std::size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#elif defined(_WIN32)
    // The C runtime's heap, block by block.
    std::size_t used = 0;
    _HEAPINFO block{};
    while (_heapwalk(&block) == _HEAPOK)
        if (block._useflag == _USEDENTRY)
            used += block._size;
    return used;
#else
    // Large blocks are mapped apart from the heap's arenas.
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

// At the start of the box, the way a user tries numbers in front of what is
// there: a number typed, then taken back key by key.
void typeAndErase(QLineEdit* box, int times) {
    for (int i = 0; i < times; ++i) {
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClicks(box, QStringLiteral("123456789"));
        for (int key = 0; key < 9; ++key)
            QTest::keyClick(box, Qt::Key_Backspace);
        // What the event loop does between a user's keys.
        QCoreApplication::processEvents();
    }
}

}  // namespace

class LongRunTest : public QObject, private main_window::ProgramRun {
    Q_OBJECT

private slots:
    void init() { beginProgram(); }
    void cleanup() { endProgram(); }

    void typingAndErasingTakesNoMoreMemoryAndUndoStillWorks();
    void undoGoesBackAsFarAsTheBound_data();
    void undoGoesBackAsFarAsTheBound();
};

void LongRunTest::typingAndErasingTakesNoMoreMemoryAndUndoStillWorks() {
    QLineEdit* box = fFerrovane->edParams[0];
    QVERIFY(box->isVisible() && !box->isReadOnly());
    box->setText(QStringLiteral("7"));
    box->setFocus();

    // Whatever the first edits set up (glyphs, layouts) is in place by then.
    typeAndErase(box, 300);
    const std::size_t warm = heapInUse();
    typeAndErase(box, 2400);
    const std::size_t after = heapInUse();
    // Without a bound the box keeps about 20 bytes for every key: some 860 KiB
    // over these 43,200 keys.
    const long long grown = static_cast<long long>(after) - static_cast<long long>(warm);
    qInfo("heap in use %zu bytes after the warm-up, %zu after 2400 numbers more", warm, after);
    QVERIFY2(grown < 128 * 1024, qPrintable(QStringLiteral("the heap grew by %1 bytes").arg(grown)));
    // Each number went in front of the text and came out again, key by key.
    QCOMPARE(box->text(), QStringLiteral("7"));
    QCOMPARE(box->cursorPosition(), 0);

    // What lies far back is forgotten, but Ctrl+Z still takes back the last
    // edit, here one that alone changes more than the box remembers.
    const QString many(1000, u'1');
    QTest::keyClicks(box, many);
    QCoreApplication::processEvents();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QStringLiteral("5"));
    QCoreApplication::processEvents();
    QCOMPARE(box->text(), QStringLiteral("5"));
    QCOMPARE(box->cursorPosition(), 1);
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box->text(), many + u'7');
}

void LongRunTest::undoGoesBackAsFarAsTheBound_data() {
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("kept");  // of the typed keys, those that Ctrl+Z leaves
    QTest::newRow("256 keys, all remembered") << 256 << 0;
    QTest::newRow("257 keys, the history begun again at the last") << 257 << 256;
    QTest::newRow("300 keys, the history begun again at the 257th") << 300 << 256;
    QTest::newRow("600 keys, begun again at the 257th and the 513th") << 600 << 512;
}

// A key typed at the end of the text changes one character and separates
// itself from the key before: two of the 512 steps the box remembers. So
// Ctrl+Z takes back the last 256 keys at most, and once the history began
// again, those since.
void LongRunTest::undoGoesBackAsFarAsTheBound() {
    QFETCH(int, typed);
    QFETCH(int, kept);
    QLineEdit* box = fFerrovane->edParams[0];
    QVERIFY(box->isVisible() && !box->isReadOnly());
    box->setText(QStringLiteral("7"));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_End);
    for (int key = 0; key < typed; ++key) {
        QTest::keyClick(box, Qt::Key_1);
        // What the event loop does between a user's keys.
        QCoreApplication::processEvents();
    }
    QCOMPARE(box->text(), u'7' + QString(typed, u'1'));

    for (int press = 0; press < 2 * typed && box->isUndoAvailable(); ++press) {
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }
    QVERIFY(!box->isUndoAvailable());
    QCOMPARE(box->text(), u'7' + QString(kept, u'1'));
}

QTEST_MAIN(LongRunTest)
#include "long_run_test.moc"
