/*
 * Checks both directions of handing work between threads: a pool that runs queued jobs on its
 * workers, and a queue that brings actions back to the main thread.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/ThreadPool.h"
#include "engine/headless/HeadlessGame.h"
#include "engine/log/LogCapture.h"

using namespace Engine;

namespace {

TEST(JobsConcurrency, PoolRunsEveryJobAndSurvivesAFailingOne) {
  LogCapture capture;
  std::atomic<int> sum{0};
  {
    ThreadPool pool(4);
    EXPECT_EQ(pool.ThreadCount(), 4);
    // The throwing job goes in first, so the thousand after it show that the pool carries on: 1 +
    // 2 + ... + 1000 = 500500.
    pool.Enqueue([] { throw std::runtime_error("bad board"); });
    for (int i = 1; i <= 1000; ++i) pool.Enqueue([&sum, i] { sum += i; });
    pool.WaitIdle();
    EXPECT_EQ(sum.load(), 500500);
    // No WaitIdle follows, so the destructor has to see these through.
    for (int i = 0; i < 100; ++i) pool.Enqueue([&sum] { ++sum; });
  }
  EXPECT_EQ(sum.load(), 500600) << "queued jobs finish before the pool goes";
  EXPECT_EQ(capture.Count("Job failed: bad board"), 1u);
}

TEST(JobsConcurrency, PostedActionsRunOnTheMainThreadInTheNextFrame) {
  HeadlessGame game;
  std::thread::id mainThread = std::this_thread::get_id();
  std::vector<int> order;
  bool allOnMain = true;
  std::vector<std::thread> workers;
  for (int t = 0; t < 4; ++t) {
    workers.emplace_back([&, t] {
      MainThreadQueue::Shared().Post([&, t] {
        // Plain variables need no lock here as long as the actions run on one thread.
        allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
        order.push_back(t);
      });
    });
  }
  // Joining first puts the four posts in the queue before the frame; their order stays open.
  for (auto& worker : workers) worker.join();
  EXPECT_TRUE(order.empty());
  game.RunFrames(1);
  EXPECT_EQ(order.size(), 4u);
  EXPECT_TRUE(allOnMain);
}

}  // namespace
