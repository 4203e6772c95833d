// The entry point of every test program.
#include <gmock/gmock.h>

#include "testing/main/Isolation.h"

int main(int argc, char** argv) {
    rig::IsolateFromMachine();
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
