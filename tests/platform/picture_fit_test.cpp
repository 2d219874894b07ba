// How the picture fills a window of any size, and the window's pixels mapped back to the game's.
#include "platform/picture_fit.h"

#include <gtest/gtest.h>

namespace zk {
namespace {

TEST(PictureFit, WholeStepsOrFillingCentredOnBlack) {
    const struct {
        int w, h;
        PictureFit fit;
        PictureRect picture;
        int sharp;
    } cases[] = {
        {640, 480, PictureFit::WholeSteps, {0, 0, 640, 480}, 1},
        {640, 480, PictureFit::Fill, {0, 0, 640, 480}, 1},
        {1366, 768, PictureFit::WholeSteps, {363, 144, 640, 480}, 1},  // today's full screen on such a display
        {1366, 768, PictureFit::Fill, {171, 0, 1024, 768}, 2},
        {1920, 1080, PictureFit::WholeSteps, {320, 60, 1280, 960}, 2},
        {1920, 1080, PictureFit::Fill, {240, 0, 1440, 1080}, 3},
        {1280, 1024, PictureFit::Fill, {0, 32, 1280, 960}, 2},  // 5:4, bars above and below
        {2560, 1600, PictureFit::WholeSteps, {320, 80, 1920, 1440}, 3},
        {1000, 700, PictureFit::WholeSteps, {180, 110, 640, 480}, 1},
        {1000, 700, PictureFit::Fill, {33, 0, 933, 700}, 2},
        {320, 240, PictureFit::WholeSteps, {0, 0, 320, 240}, 1},  // smaller than the picture: shrunk
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        const PictureRect picture = FitPicture(c.w, c.h, c.fit);
        EXPECT_EQ(picture, c.picture);
        EXPECT_EQ(SharpFactor(picture), c.sharp);
    }
}

// Every game pixel owns a run of window pixels, and both ends of that run, and its middle,
// map back to it: a click on a button's edge pixel lands on the button at every size.
TEST(PictureFit, EachWindowPixelMapsToTheGamePixelItShows) {
    for (const PictureRect picture : {FitPicture(640, 480, PictureFit::Fill), FitPicture(1366, 768, PictureFit::Fill),
                                      FitPicture(1000, 700, PictureFit::Fill), FitPicture(1920, 1080, PictureFit::Fill),
                                      FitPicture(1920, 1080, PictureFit::WholeSteps)}) {
        SCOPED_TRACE(std::to_string(picture.w) + " x " + std::to_string(picture.h));
        const int end = picture.x + picture.w;
        int first = picture.x;
        for (int gx = 0; gx < 640; ++gx) {
            int x = 0, y = 0, backX = -1, backY = -1;
            WindowPixelOf(picture, gx, 0, x, y);
            GamePixelAt(picture, x, y, backX, backY);
            ASSERT_EQ(backX, gx);
            ASSERT_EQ(backY, 0);
            // The run of window pixels that show gx: its edges show gx, the next pixel gx + 1.
            int last = first;
            while (last + 1 < end && (GamePixelAt(picture, last + 1, y, backX, backY), backX == gx)) ++last;
            GamePixelAt(picture, first, y, backX, backY);
            ASSERT_EQ(backX, gx) << "the left edge of game pixel " << gx;
            GamePixelAt(picture, last, y, backX, backY);
            ASSERT_EQ(backX, gx) << "the right edge of game pixel " << gx;
            ASSERT_LE(last - first + 1, (picture.w + 639) / 640) << "no game pixel wider than the others";
            first = last + 1;
        }
        EXPECT_EQ(first, end) << "every window pixel shows a game pixel";
        int gx = 0, gy = 0;
        GamePixelAt(picture, picture.x - 5, picture.y + picture.h + 5, gx, gy);
        EXPECT_EQ(gx, 0) << "the black bars go to the picture's nearest edge";
        EXPECT_EQ(gy, 479);
    }
}

}  // namespace
}  // namespace zk
