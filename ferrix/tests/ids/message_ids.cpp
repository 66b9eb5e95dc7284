// Message ids, in a program of their own so that the first message made is
// the process's first: ID1, ID2, ... whichever factory or thread makes
// them, and never taken by a rejected call.
#include "JmfFactory.h"
#include "JmfMessage.h"
#include "JtRuntimeException.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string idOf(JmfMessage *m) {
    JmfAttribute *id = m->get(JmfMessage::ID);
    return id ? static_cast<char *>(id->next()) : "";
}

TEST(MessageIds, CountFromOneAcrossFactoriesAndThreads) {
    auto first = std::make_unique<JmfFactory>("a");
    std::unique_ptr<JmfMessage> m1(first->newMessage(EMsgType::QUERY_EVENTS));
    EXPECT_EQ(idOf(m1.get()), "ID1");
    JmfFactory second("b");
    std::unique_ptr<JmfMessage> m2(second.newMessageQueryDevCap());
    EXPECT_EQ(idOf(m2.get()), "ID2");
    EXPECT_THROW(second.newMessageCommandDeleteJob(""), JtRuntimeException);
    EXPECT_EQ(second.newMessageAcknowledgeReturnJob(nullptr), nullptr);
    first.reset();
    std::unique_ptr<JmfMessage> m3(second.newMessage(nullptr));
    EXPECT_EQ(idOf(m3.get()), "ID3");

    // Four threads, fifty messages each: 200 distinct ids after ID3.
    std::vector<std::vector<std::string>> ids(4);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 50; ++i) {
                std::unique_ptr<JmfMessage> m(second.newMessage(EMsgType::QUERY_EVENTS));
                ids[t].push_back(idOf(m.get()));
            }
        });
    for (std::thread &t : threads)
        t.join();
    std::set<std::string> distinct;
    for (const auto &list : ids)
        distinct.insert(list.begin(), list.end());
    EXPECT_EQ(distinct.size(), 200u);
    std::unique_ptr<JmfMessage> last(second.newMessage(EMsgType::QUERY_EVENTS));
    EXPECT_EQ(idOf(last.get()), "ID204");
}

} // namespace
