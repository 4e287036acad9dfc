/*
 * Table of 213 default message texts, each tagged with its index.
 */
#pragma once

#include <array>

struct DefaultMessage
{
    int index;
    const char16_t *text;
};

extern const std::array<DefaultMessage, 213> Default_Messages;
