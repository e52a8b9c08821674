/* One pass of an edge-avoiding wavelet filter over planar pictures: 5 x 5 taps, `step` pixels apart. */
#include <string.h>

/* Planes lie one after another: three in light and out, `guides` of them in guide. out must not
   overlap the inputs, since later rows still read unfiltered neighbours. */
void smooth(const float *restrict light, const float *restrict guide, float *restrict out,
            int guides, int height, int width, int step) {
    const long plane = (long)height * width;
    float total[3][width], weights[width], weight[width];
    for (int y = 0; y < height; ++y) {
        memset(total, 0, sizeof total);
        memset(weights, 0, sizeof weights);
        const long row = (long)y * width;
        for (int tap = 0; tap < 25; ++tap) {
            const int across = tap % 5 - 2, down = tap / 5 - 2, dx = across * step, dy = down * step;
            if (y + dy < 0 || y + dy >= height) continue;
            /* Keeps x + dx inside the row: with width 10, dx = -4 gives x from 4 to 9, and dx = 4
               gives 0 to 5. */
            const int first = dx < 0 ? -dx : 0, last = dx > 0 ? width - dx : width;
            const long other = row + (long)dy * width + dx;
            for (int x = first; x < last; ++x) weight[x] = (across * across + down * down) / 4.0f;
            for (int g = 0; g < guides; ++g)
                for (int x = first; x < last; ++x) {
                    const float gap = guide[g * plane + row + x] - guide[g * plane + other + x];
                    weight[x] += gap * gap;
                }
            for (int x = first; x < last; ++x) {
                /* Without the cut-off the even power would rise again past 8: a weight of 16 would
                   give (1 - 2)^8 = 1, a full share. */
                float w = weight[x] < 7.9f ? 1 - weight[x] / 8 : 0; /* its eighth power is close to exp(-weight) */
                w *= w, w *= w, w *= w;
                weights[x] += w;
                for (int c = 0; c < 3; ++c) total[c][x] += w * light[c * plane + other + x];
            }
        }
        /* The centre tap adds 1, so the divisor is not zero, and dividing makes up for taps
           skipped at the borders. */
        for (int c = 0; c < 3; ++c)
            for (int x = 0; x < width; ++x) out[c * plane + row + x] = total[c][x] / weights[x];
    }
}
