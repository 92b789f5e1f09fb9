/*
 * Checks that PeekCredentials reads the credentials from the top level of a JSON object, skips
 * nested objects and quoted text, and gives nothing for broken input.
 */
#include "localserver/http/Credentials.h"

#include <gtest/gtest.h>

namespace Dravik::VelantoConnect::Testing {

TEST(LocalServerCredentials, AreFoundAmongTheTopLevelMembersWhereverTheyStand)
{
    // Gives -1 when nothing is found, which stays apart from the 0 of a sound object without its
    // own UserId.
    const auto userOf = [](const QByteArray& json) {
        const auto found = PeekCredentials(json);
        return found ? found->UserId : -1;
    };
    EXPECT_EQ(userOf(R"({"UserId":7,"Present":{"UserId":8}})"), 7);
    EXPECT_EQ(
        userOf(R"( { "Present" : {"UserId":8,"List":[1,{"a":"}"}]}, "Note":"\"UserId\":9", "UserId" : 7 } )"),
        7);
    EXPECT_EQ(userOf(R"({"Present":{"UserId":8}})"), 0);
    // An unclosed object is refused even though its UserId was already complete.
    for (const QByteArray broken : {"", "[]", R"({"UserId":7,"Present":{"a":1})", R"({"Note":"open)",
                                    R"({"UserId":2.5,"Present":{}})", R"({"Present":{},"UserId":"2"})"})
        EXPECT_FALSE(PeekCredentials(broken)) << broken.constData();

    const auto found =
        PeekCredentials(R"({"SessionToken":"s\"1","UserToken":"u","ApplicationId":"a","UserId":3})");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->SessionToken, "s\"1");
    EXPECT_EQ(found->UserToken, "u");
    EXPECT_EQ(found->ApplicationId, "a");
}

} // namespace Dravik::VelantoConnect::Testing
