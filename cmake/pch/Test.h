// What every test needs, compiled once.
#pragma once

#include "Standard.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
